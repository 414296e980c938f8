// Run on one small screen each, at a large scale (tests/app/screen-1366x768-at*.json); on
// any other screen the same rules hold.
#include "TestSupport.h"

#include "app/CompositeJobWindow.h"
#include "app/DetailsDialog.h"
#include "app/OriginDestinationWindow.h"
#include "app/QuickGuide.h"
#include "app/Sdimain.h"
#include "app/SdimainEnergy.h"
#include "app/TaskCheckWindow.h"
#include "forms/Indlg.h"
#include "forms/ProgramDialogs.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The window as the program opens it, at whatever size the screen leaves it.
std::unique_ptr<TForm1> OpenMainWindow()
{
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(350); // the fitting again once the frame is known
    return form;
}

void ExpectOnScreen(const QWidget& window)
{
    SCOPED_TRACE(window.objectName().toStdString());
    ASSERT_TRUE(window.isVisible());
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << "frame " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height()
        << " on an area of " << area.width() << "x" << area.height();
}

// What of the widget shows: inside the entry form's scroll area where it has one, inside the
// client area and the screen in any case.
bool Seen(const TForm1& form, const QWidget& widget)
{
    const QWidget* client = form.centralWidget();
    QRect seen = QRect(client->mapToGlobal(QPoint(0, 0)), client->size())
                     .intersected(form.screen()->availableGeometry());
    if (form.EntryFormScroll && form.EntryFormScroll->isVisible()) {
        const QWidget* view = form.EntryFormScroll->viewport();
        seen = seen.intersected(QRect(view->mapToGlobal(QPoint(0, 0)), view->size()));
    }
    return seen.contains(QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()));
}

} // namespace

TEST(SmallScreen, EveryWindowFitsWithItsFrameAndTheStatusBarStaysOnScreen)
{
    auto form = OpenMainWindow();
    ExpectOnScreen(*form);
    const QStatusBar* bar = form->statusBar();
    EXPECT_TRUE(form->screen()->availableGeometry().contains(
        QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));

    form->JobWindow().ShowBesideMainWindow();
    ExpectOnScreen(form->JobWindow());
    ExpectOnScreen(*ShowQuickGuide(*form));
    form->TaskCheck1->trigger();
    ASSERT_TRUE(form->TaskCheckWin);
    ExpectOnScreen(*form->TaskCheckWin);
    form->EndsWindow().ShowBesideMainWindow();
    ExpectOnScreen(form->EndsWindow());
    DetailsDialog details({}, form.get());
    details.show();
    ExpectOnScreen(details);
}

TEST(SmallScreen, TheEnergyResultCanBeScrolledIntoView)
{
    auto form = OpenMainWindow();
    form->TC->setCurrentIndex(3);
    QCoreApplication::processEvents();
    QWidget* result = form->Energy.pResult;
    const QWidget* client = form->centralWidget();
    const QRect seen(client->mapToGlobal(QPoint(0, 0)), client->size());
    if (form->EnergyScroll && form->EnergyScroll->isVisible()) {
        EXPECT_TRUE(form->EnergyScroll->isAncestorOf(form->pEnergy));
        form->EnergyScroll->ensureWidgetVisible(result);
        const QRect view(form->EnergyScroll->viewport()->mapToGlobal(QPoint(0, 0)),
            form->EnergyScroll->viewport()->size());
        EXPECT_TRUE(view.contains(QRect(result->mapToGlobal(QPoint(0, 0)), result->size())));
    } else {
        EXPECT_EQ(form->pEnergy->parentWidget(), client) << "no scroll area where it fits";
    }
    EXPECT_TRUE(seen.contains(QRect(result->mapToGlobal(QPoint(0, 0)), result->size())));
    // Back on another tab, nothing of the Energy tab shows.
    form->TC->setCurrentIndex(1);
    EXPECT_FALSE(form->pEnergy->isVisible());
    EXPECT_FALSE(form->EnergyScroll && form->EnergyScroll->isVisible());
}


TEST(SmallScreen, TabReachesEveryControlOfTheDialogViewInItsOrderAndShowsIt)
{
    auto form = OpenMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->TC->setCurrentIndex(0);
    QCoreApplication::processEvents();
    TDataDlg& dlg = *form->DataDlg;
    const std::vector<QWidget*> order { dlg.rgYear, dlg.rgUnits, dlg.eH, dlg.Descr, dlg.eV, dlg.eD,
        dlg.eA, dlg.cbDur, dlg.cbCF, dlg.cbFreq, dlg.eL, dlg.Button1 };
    const QSize opened = form->centralWidget()->size();
    const bool scrolled = form->EntryFormScroll && form->EntryFormScroll->isVisible();
    // The controls' extent with the margin they keep on the left, right and below as well.
    const QRect controls = dlg.childrenRect();
    const QSize needed(controls.right() + 1 + controls.left(), controls.bottom() + 1 + controls.left());
    // The size the screen gives, then one on the other side of the form's size: the form goes
    // into its scroll area and out of it again with the same order and the focus kept.
    for (const QSize client : { opened, scrolled ? QSize(800, 560) : QSize(640, 260), opened }) {
        SCOPED_TRACE(testing::Message() << "client " << client.width() << "x" << client.height());
        const QSize chrome = form->size() - form->centralWidget()->size();
        form->resize(client + chrome);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->centralWidget()->size(), client);
        const bool fits = client.width() >= needed.width() && client.height() - 26 >= needed.height();
        if (fits) {
            EXPECT_EQ(dlg.parentWidget(), form->centralWidget()) << "no scroll area where it fits";
            EXPECT_EQ(dlg.geometry(), QRect(0, 26, client.width(), client.height() - 26));
            EXPECT_FALSE(form->EntryFormScroll && form->EntryFormScroll->isVisible());
        } else {
            ASSERT_TRUE(form->EntryFormScroll);
            EXPECT_TRUE(form->EntryFormScroll->isVisible());
            EXPECT_EQ(form->EntryFormScroll->focusPolicy(), Qt::NoFocus);
        }

        dlg.rgYear->button(dlg.rgYear->itemIndex())->setFocus(Qt::TabFocusReason);
        for (size_t i = 0; i < order.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            SCOPED_TRACE(focus->objectName().toStdString());
            EXPECT_TRUE(focus == order[i] || order[i]->isAncestorOf(focus)) << "stop " << i;
            EXPECT_TRUE(Seen(*form, *order[i])) << "stop " << i;
            if (i + 1 < order.size())
                QTest::keyClick(focus, Qt::Key_Tab);
        }
        // The result stands beside Compute, and Return on Compute computes.
        EXPECT_TRUE(Seen(*form, *dlg.Panel1));
        dlg.Panel1->setCaption(QString());
        QTest::keyClick(dlg.Button1, Qt::Key_Return);
        EXPECT_TRUE(dlg.Panel1->caption().startsWith(QStringLiteral("RWL = ")));
        // A field focused by a click or by the program comes into view too, and the focus
        // stays where it is when the form changes its parent.
        dlg.eH->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(Seen(*form, *dlg.eH));
    }
    EXPECT_EQ(QApplication::focusWidget(), dlg.eH);
    form->TC->setCurrentIndex(1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(form->EntryFormScroll && form->EntryFormScroll->isVisible());
}

TEST(SmallScreen, TheLoadPanelDialogsOpenOnScreenAtTheirSize)
{
    auto form = OpenMainWindow();
    ProgramDialogs dialogs(form->LiftTask);
    for (QDialog* dialog : { static_cast<QDialog*>(&dialogs.loadDlg()),
             static_cast<QDialog*>(&dialogs.freqDlg()), static_cast<QDialog*>(&dialogs.cfDlg()) }) {
        const QSize size = dialog->size();
        bool answered = false;
        AnswerNextModal([&](QWidget* modal) {
            answered = true;
            EXPECT_EQ(modal, dialog);
            EXPECT_EQ(modal->size(), size);
            ExpectOnScreen(*modal);
            static_cast<QDialog*>(modal)->reject();
        });
        form->ShowLoadPanelDialog(dialog);
        EXPECT_TRUE(answered) << dialog->objectName().toStdString();
    }
}
