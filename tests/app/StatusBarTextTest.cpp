/*
 * Checks how the status bar's verdict, limiting factor and findings are shortened. One test reads
 * the labels of a live main window, first at its starting width and then at 520 pixels, and
 * compares them with the short forms worked out from a copy of the form's task. The other hands a
 * TaskCheck built by hand straight to the short-text functions and needs no window.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "app/TaskCheckWindow.h"
#include "app/TaskStatus.h"

#include <QAction>
#include <QCoreApplication>
#include <QTextBrowser>
#include <QtTest/QTest>

#include <gtest/gtest.h>

TEST(StatusBarText, ShowsTheWholeTextOrAShortFormThatFitsTheWholeInTheTooltip)
{
    auto form = StartMainWindow();
    TaskStatusBar& bar = *form->TaskStatus;
    // Pending events run first, so that a resize has reached the labels. Whatever a label
    // displays, its tooltip and accessible name must hold the full text.
    const auto shown = [&] {
        QCoreApplication::processEvents();
        for (const ElidedLabel* label : { bar.VerdictLabel, bar.Limiting, bar.Findings }) {
            SCOPED_TRACE(label->fullText().toStdString());
            EXPECT_EQ(label->toolTip(), label->fullText());
            EXPECT_EQ(label->accessibleName(), label->fullText());
        }
    };
    // At the default size every text is whole.
    shown();
    EXPECT_EQ(bar.VerdictLabel->text(), bar.VerdictLabel->fullText());
    EXPECT_EQ(bar.Limiting->text(), bar.Limiting->fullText());

    // Narrower, the verdict and the limiting factor give their short forms, not cut sentences.
    form->resize(520, form->height());
    shown();
    const TLiftTask computed = ComputedCopy(form->LiftTask);
    const TaskCheck check = CheckForDisplay(computed);
    EXPECT_EQ(bar.VerdictLabel->text(), ShortVerdictText(computed, check));
    // The comparison above follows whatever the function returns; this literal pins the wording
    // itself.
    EXPECT_EQ(ShortVerdictText(computed, check), QStringLiteral("LI 0.00, nominal"));
    EXPECT_EQ(bar.Limiting->text(), QStringLiteral("Limiting: FM = 0.88"));

    // The Task Check holds the whole sentences.
    form->TaskCheck1->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->TaskCheckWin);
    const QString report = form->TaskCheckWin->Report->toPlainText();
    EXPECT_TRUE(report.contains(bar.VerdictLabel->fullText())) << report.toStdString();
    EXPECT_TRUE(report.contains(LimitingText(check))) << report.toStdString();
}

TEST(StatusBarText, ShortFormsKeepTheVerdictsWords)
{
    // One record grows through the test: none, one and two findings each take a different wording,
    // and with both severities present the limit is named, not the warning.
    TaskCheck check;
    EXPECT_EQ(ShortFindingsText(check), QStringLiteral("No findings"));
    check.findings.push_back({ "LOAD_ABOVE_AL", FindingSeverity::Warning, "The load is above the AL." });
    EXPECT_EQ(ShortFindingsText(check), QStringLiteral("1 finding (warning)"));
    check.findings.push_back({ "H_ABOVE_MAX", FindingSeverity::Limit, "H lies beyond 63 cm." });
    EXPECT_EQ(ShortFindingsText(check), QStringLiteral("2 findings, most severe: limit"));
    // A multiplier of 1 takes nothing off the limit, so there is no factor to name.
    check.limiting.value = 1.0f;
    EXPECT_EQ(ShortLimitingText(check), QStringLiteral("No multiplier lowers the limit"));
}
