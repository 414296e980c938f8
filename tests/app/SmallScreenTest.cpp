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
#include <QTabBar>
#include "platform/Panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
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
        EXPECT_EQ(form->EnergyScroll->widget(), form->pEnergy);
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

