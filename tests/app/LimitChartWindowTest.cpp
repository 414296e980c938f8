// The limit chart in the main window.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "platform/Colors.h"
#include "platform/PaintBox.h"

#include <gtest/gtest.h>

TEST(LimitChartPixels, MainWindowShowsTheDefaultTaskAsAGreenBar)
{
    auto form = StartMainWindow();
    PaintBox* box = form->pbHist;
    const int u = box->height() / 11;
    const int q = box->width() / 4;
    const QImage& image = box->image();
    // The point lies q / 2 to the right of 3q - 5 and five of the eleven height units down;
    // multiplying by the device pixel ratio turns it into image pixels.
    const QPoint inside(3 * q - 5 + q / 2, 5 * u);
    EXPECT_TRUE(SameRgb(image.pixelColor(inside * image.devicePixelRatio()), clGreen));
}
