// The report's commands in the main window: Edit > Copy Results puts the window's assessment on
// the clipboard, and File offers Export Report and Print Report.
#include "TestSupport.h"

#include "app/Sdimain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

TEST(ReportCommands, CopyResultsPutsTheWindowsAssessmentOnTheClipboard)
{
    auto form = StartMainWindow();
    form->LiftTask.H = 50;
    form->LiftTask.LoadKg = 15;
    form->UpdateFactorViews();
    form->FormPaint();
    auto* copy = form->findChild<QAction*>(QStringLiteral("CopyResults1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QApplication::clipboard()->clear();
    copy->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->text().contains(QStringLiteral("50.0 cm"))) << data->text().toStdString();
    EXPECT_TRUE(data->text().contains(QStringLiteral("= 1.48")));
    EXPECT_TRUE(data->hasHtml());
    for (const char* name : { "ExportReport1", "PrintReport1" })
        EXPECT_NE(form->findChild<QAction*>(QLatin1String(name)), nullptr) << name;
}

} // namespace
