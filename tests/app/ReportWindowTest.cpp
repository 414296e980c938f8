// The report's commands in the main window: Edit > Copy Results puts the window's assessment on
// the clipboard, and File offers Export Report and Print Report.
#include "TestSupport.h"

#include "app/Sdimain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <QDialog>
#include <QMenu>
#include <QPrintPreviewWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The task is changed directly in the record, so the views are updated and painted before the
// copy, which must give the new H of 50 cm.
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
    // Emptied first, so that text left by an earlier copy cannot satisfy the checks.
    QApplication::clipboard()->clear();
    copy->trigger();
    // The clipboard owns this object; it must not be deleted here.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->text().contains(QStringLiteral("50.0 cm"))) << data->text().toStdString();
    EXPECT_TRUE(data->text().contains(QStringLiteral("= 1.48")));
    EXPECT_TRUE(data->hasHtml());
    // These two are looked up but not triggered.
    for (const char* name : { "ExportReport1", "PrintReport1" })
        EXPECT_NE(form->findChild<QAction*>(QLatin1String(name)), nullptr) << name;
}

TEST(ReportCommands, PrintReportPreviewShowsTheReportsPages)
{
    auto form = StartMainWindow();
    auto* preview = form->findChild<QAction*>(QStringLiteral("PrintReportPreview1"));
    ASSERT_NE(preview, nullptr);
    // A menu lists its actions in the order shown, so neighbours in this list are neighbours on
    // screen.
    const QList<QAction*> file = form->findChild<QMenu*>(QStringLiteral("FileMenu"))->actions();
    const auto print = std::find_if(file.begin(), file.end(),
        [](const QAction* a) { return a->objectName() == QStringLiteral("PrintReport1"); });
    ASSERT_NE(print, file.end());
    EXPECT_EQ(*(print + 1), preview) << "beside Print Report";

    int pages = 0;
    QString title;
    // The preview exists only while trigger() runs, so its title and page count are copied out
    // here and checked afterwards. reject() then closes it, which lets trigger() return; without
    // that the test would hang.
    AnswerNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        if (auto* widget = modal->findChild<QPrintPreviewWidget*>())
            pages = widget->pageCount();
        static_cast<QDialog*>(modal)->reject();
    });
    preview->trigger();
    EXPECT_EQ(title, QStringLiteral("Print Report Preview"));
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(ShownMessages().isEmpty());
}

} // namespace
