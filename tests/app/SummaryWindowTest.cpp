// The summary in the main window: a press on its title line switches the guideline.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "graphics/Viewer.h"
#include "platform/PaintBox.h"

#include <QCoreApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

TEST(SummarySwitch, TitleLinePressTogglesTheGuidelineBelowAFifteenthOfTheClientHeight)
{
    auto form = StartMainWindow();
    // The height outside the client area is added back, so that the resize leaves the client
    // exactly 449 pixels high.
    const int extra = form->height() - form->clientArea()->height();
    form->resize(form->width(), 449 + extra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->clientArea()->height() == 449; }, 1000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->LiftTask.Model1991);
    const QSize asymmetrySize = form->AsymmetryView->size();
    // An empty size here would make the later comparison with 0x0 prove nothing.
    ASSERT_FALSE(asymmetrySize.isEmpty());

    struct Press {
        const char* name;
        Qt::MouseButton button;
        int y;
        bool model1991After;
    };
    // 449 / 15 is 29 in whole pixels, so y 28 is the last row that switches and y 29 the first
    // that does not. Each press starts from the state the one before it left, so the order
    // matters.
    const Press presses[] = {
        { "y 28 switches to 1981", Qt::LeftButton, 28, false },
        { "y 29 is below the title line", Qt::LeftButton, 29, false },
        { "a second press switches back, any button", Qt::RightButton, 28, true },
        { "y 29 again does nothing", Qt::LeftButton, 29, true },
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        QTest::mouseClick(form->pbSumm, p.button, Qt::NoModifier, QPoint(40, p.y));
        EXPECT_EQ(form->LiftTask.Model1991, p.model1991After);
        // The layout and the recomputation follow at once.
        EXPECT_EQ(form->AsymmetryView->size(), p.model1991After ? asymmetrySize : QSize(0, 0));
        // The load constant is 23 kg in the 1991 equation and 40 kg in the 1981 one.
        EXPECT_EQ(form->LiftTask.LoadConstant, p.model1991After ? 23.0f : 40.0f);
    }
}
