/*
 * Selects each tab of the main window's bar in turn, grabs the bar as an image and judges every
 * tab by two corner pixels. The selected tab must be darker than the window colour at the top left
 * and lighter at the bottom right; the others must match it at both corners, so they show no edge
 * there.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "platform/Colors.h"
#include "platform/FlatTabBar.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The tabs are flat buttons: only the selected one has an edge, and it is sunken.
TEST(FlatTabs, OnlyTheSelectedTabIsDrawnAndItIsPressed)
{
    auto form = StartMainWindow();
    auto* bar = dynamic_cast<FlatTabBar*>(form->TC);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), 26);
    const QStringList texts { "Dialog View", "Graphic View", "Composite Summary", "Energy" };
    for (int selected : { 1, 2, 0, 3 }) {
        SCOPED_TRACE(selected);
        bar->setCurrentIndex(selected);
        const QImage image = bar->grab().toImage();
        const QColor face = bar->palette().color(QPalette::Window);
        for (int i = 0; i < bar->count(); ++i) {
            EXPECT_EQ(bar->tabText(i), texts[i]);
            // Moves in to the button's corner pixels: a tab of 80 by 26 at 0,0 is read at 1,1 and
            // 77,24.
            const QRect button = bar->tabRect(i).adjusted(1, 1, -2, -1);
            const QColor topLeft = image.pixelColor(button.topLeft());
            const QColor bottomRight = image.pixelColor(button.bottomRight());
            if (i == selected) {
                // Dark above and left, light below and right: pressed in.
                EXPECT_LT(topLeft.lightness(), face.lightness()) << i;
                EXPECT_GT(bottomRight.lightness(), face.lightness()) << i;
            } else {
                EXPECT_TRUE(SameRgb(topLeft, face)) << i;
                EXPECT_TRUE(SameRgb(bottomRight, face)) << i;
            }
        }
    }
}

} // namespace
