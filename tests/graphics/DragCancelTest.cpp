// A drag whose release never arrives ends without storing anything.
#include "TestSupport.h"

#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

#include <QApplication>
#include <QScopeGuard>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The state in which a finished drawing leaves the pen; yellow, XOR or a width of 3 would be left
// over from the drag line.
bool PenIsRestored(TViewTab& tab)
{
    Canvas& c = tab.canvas();
    return c.penMode() == PenMode::Copy && SameRgb(c.penColor(), clBlack) && c.penWidth() == 1;
}

// The area as a fresh repaint draws it, for comparison.
QImage FreshImage(TViewTab& tab)
{
    // Redraws first, then takes its own copy of the pixels, so later drawing in the tab cannot
    // change the result.
    tab.refresh();
    return tab.image().copy();
}

struct LostRelease {
    const char* name;
    std::function<void(TViewTab&)> interrupt;
};

void Send(TViewTab& tab, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&tab, &event);
}

const LostRelease LostReleases[] = {
    { "ModalWindow", [](TViewTab& t) { Send(t, QEvent::WindowBlocked); } },
    { "WindowDeactivated", [](TViewTab& t) { Send(t, QEvent::WindowDeactivate); } },
    { "FocusLost",
        [](TViewTab& t) {
            // Qt handles FocusOut as a QFocusEvent, so the plain QEvent that Send builds would not
            // do here.
            QFocusEvent event(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(&t, &event);
        } },
    { "Hidden",
        [](TViewTab& t) {
            t.hide();
            t.show();
        } },
    // The next press comes with no button held but its own: the drag's release was lost.
    { "PressWithoutTheDragsButton",
        [](TViewTab& t) { QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(100, 60)); } },
};

class InterruptedDrag : public testing::TestWithParam<LostRelease> { };

// GoogleTest finds this overload through the namespace of LostRelease and names the case in its
// messages instead of dumping bytes.
void PrintTo(const LostRelease& c, std::ostream* os) { *os << c.name; }

TEST_P(InterruptedDrag, EndsWithoutStoringAndLaterPressesOffTheCursorDoNothing)
{
    TLiftTask task {};
    InitLiftTask(task);
    ComputeLimit(task);
    TViewTab tab(task);
    tab.resize(200, 150);
    tab.show();
    tab.FactorKind = LiftFactor::H;
    tab.Value = 25;
    const QImage untouched = FreshImage(tab);
    int changes = 0;
    tab.OnValueChanged = [&] { ++changes; };
    // Declared last, so it runs first when the scope ends, even after a failed ASSERT, while the
    // tab and the counter its callback uses still exist. It keeps a held button from reaching the
    // next test.
    const auto releaseAnyway
        = qScopeGuard([&] { QTest::mouseRelease(&tab, Qt::LeftButton, {}, QPoint(100, 60)); });

    QTest::mousePress(&tab, Qt::LeftButton, {}, QPoint(74, 60));
    QTest::mouseMove(&tab, QPoint(120, 60));
    ASSERT_TRUE(tab.dragging());
    GetParam().interrupt(tab);

    EXPECT_FALSE(tab.dragging());
    EXPECT_TRUE(PenIsRestored(tab));
    EXPECT_TRUE(tab.image() == untouched) << "the cursor is blue again, no drag line is left";
    // Still exactly 25: storing the drag line at column 120 would give (120 - 30) x 80 / 140 =
    // 51.43, and the grabbed column 74 would give 25.14.
    EXPECT_EQ(task.H, 25.0f);

    // A repaint starts no drag; a press off the cursor, moves and a release change nothing.
    tab.refresh();
    EXPECT_FALSE(tab.dragging());
    QTest::mousePress(&tab, Qt::LeftButton, {}, QPoint(100, 60));
    QTest::mouseMove(&tab, QPoint(140, 60));
    QTest::mouseRelease(&tab, Qt::LeftButton, {}, QPoint(140, 60));
    EXPECT_TRUE(tab.image() == untouched);
    EXPECT_EQ(task.H, 25.0f);
    EXPECT_EQ(tab.Value, 25.0f);
    EXPECT_EQ(changes, 0);
}

// The case names become part of the test names, so they must be unique and made of ASCII letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, InterruptedDrag, testing::ValuesIn(LostReleases),
    [](const testing::TestParamInfo<LostRelease>& info) { return std::string(info.param.name); });

} // namespace
