/*
 * Checks that the window looks and behaves the same on screens of different pixel ratios, and that
 * windows are placed within the room a screen has. The first two tests move a real main window
 * onto a screen of the wanted ratio and are skipped where there is none. The drawing test takes
 * its reference images at ratio 1 before the move and compares later ones with them after blurring
 * both. The placement tests need no window: they compare computed rectangles with worked tables.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "graphics/Viewer.h"
#include "platform/PaintBox.h"
#include "platform/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The exact comparison holds because 1, 1.25 and 2 have exact binary values. Returns null if no
// screen has the ratio, and the callers then skip.
QScreen* ScreenWithRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// The order is fixed, since the reference images are paired with the areas by index.
std::vector<PaintBox*> Boxes(TForm1& form)
{
    return { form.HorizontalView->ViewTab, form.VerticalView->ViewTab, form.DistanceView->ViewTab,
        form.AsymmetryView->ViewTab, form.pbFreq, form.pbSumm, form.pbHist };
}

struct Difference {
    double meanLevel = 0; // mean absolute difference per channel, 0 to 255
    double farShare = 0; // share of pixels with a channel off by more than 64
};

// Each pixel as the mean of its 3 x 3 neighbourhood, so an edge that falls half a pixel
// elsewhere counts for little and a shape in another place still counts.
QImage Blurred(const QImage& image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Neighbours beyond the border are replaced by the nearest pixel inside, so n
                    // is 9 everywhere; in a corner the pixel itself counts four times.
                    const int px = std::clamp(x + dx, 0, image.width() - 1);
                    const int py = std::clamp(y + dy, 0, image.height() - 1);
                    const QRgb p = image.pixel(px, py);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    ++n;
                }
            // The division drops the remainder: a lone 255 among zeros becomes 28.
            out.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    return out;
}

// Both images must have the same size, because the loops take their bounds from the first. Black
// against white gives a mean of 255 and a share of 1.
Difference Compare(const QImage& sharpA, const QImage& sharpB)
{
    const QImage a = Blurred(sharpA);
    const QImage b = Blurred(sharpB);
    Difference d;
    // Wide enough for large images: a pixel adds up to 765, so an int could overflow from about
    // 2.8 million pixels.
    long long sum = 0;
    long long far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int dr = std::abs(qRed(p) - qRed(q));
            const int dg = std::abs(qGreen(p) - qGreen(q));
            const int db = std::abs(qBlue(p) - qBlue(q));
            sum += dr + dg + db;
            // A pixel counts once, however many of its channels are far off.
            if (std::max({ dr, dg, db }) > 64)
                ++far;
        }
    const double pixels = double(a.width()) * a.height();
    d.meanLevel = sum / (3.0 * pixels);
    d.farShare = far / pixels;
    return d;
}

TEST(Scale, AreasAreDrawnAtTheExactRatioOfTheirScreenAndLookAsAtRatioOne)
{
    QScreen* const screens[] = { ScreenWithRatio(1.25), ScreenWithRatio(2) };
    if (!ScreenWithRatio(1) || !screens[0] || !screens[1])
        GTEST_SKIP() << "needs the screens of tests/app/screens.json";
    auto form = StartMainWindow();
    std::vector<QImage> atOne;
    for (PaintBox* box : Boxes(*form)) {
        // The references are worth something only if the window starts on a screen of ratio 1.
        ASSERT_EQ(box->image().devicePixelRatio(), 1.0);
        // The stored QImage keeps these pixels when the area is drawn again, as a shared image is
        // detached before it is changed.
        atOne.push_back(box->image());
    }
    for (QScreen* screen : screens) {
        const qreal ratio = screen->devicePixelRatio();
        SCOPED_TRACE(ratio);
        form->move(screen->geometry().topLeft() + QPoint(50, 50));
        // Lets the move and the repaints it causes take effect before the images are read.
        QCoreApplication::processEvents();
        ASSERT_EQ(form->screen(), screen);
        const std::vector<PaintBox*> boxes = Boxes(*form);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const QImage& image = boxes[i]->image();
            SCOPED_TRACE(boxes[i]->objectName().toStdString());
            EXPECT_EQ(image.devicePixelRatio(), ratio);
            // A part of a pixel is rounded up so that the area is covered: 101 logical pixels at
            // 1.25 are 126.25, hence 127.
            EXPECT_EQ(image.size(),
                QSize(int(std::ceil(boxes[i]->width() * ratio)),
                    int(std::ceil(boxes[i]->height() * ratio))));
            // Brought to the reference's size in pixels, since Compare needs equal sizes.
            const QImage down
                = image.scaled(atOne[i].size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
            const Difference d = Compare(down, atOne[i]);
            // Text hinted at another size and edges that fall between pixels stay under
            // these; the same render moved by one pixel gives a mean of 5 and 5 % or more.
            EXPECT_LT(d.meanLevel, 4.5);
            EXPECT_LT(d.farShare, 0.03);
        }
    }
}

// Mouse positions are logical pixels while the image has more: a cursor at 200 is drawn at 250
// when the ratio is 1.25, so mixing the two would miss the line.
TEST(Scale, TheCursorIsGrabbedAndMovedInLogicalPixelsAtAFractionalRatio)
{
    QScreen* screen = ScreenWithRatio(1.25);
    if (!screen)
        GTEST_SKIP() << "needs the screens of tests/app/screens.json";
    auto form = StartMainWindow();
    form->move(screen->geometry().topLeft() + QPoint(50, 50));
    QCoreApplication::processEvents();
    TViewTab* tab = form->VerticalView->ViewTab;
    ASSERT_EQ(tab->image().devicePixelRatio(), 1.25);
    const int cursor = tab->plotGeometry().CursorX;
    // The grab reaches one logical pixel to either side, and pressing off the centre must not
    // shift the cursor.
    for (int x : { cursor - 1, cursor, cursor + 1 }) {
        SCOPED_TRACE(x);
        QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(x, 100));
        EXPECT_TRUE(tab->dragging());
        QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(x, 100));
        EXPECT_EQ(tab->plotGeometry().CursorX, cursor) << "the grab takes the line's centre";
    }
    // Two pixels away is already out of reach.
    QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(cursor + 2, 100));
    EXPECT_FALSE(tab->dragging());
    QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(cursor + 2, 100));
    form->VerticalView->setFocus(Qt::TabFocusReason);
    // The key goes to the view, the mouse to its tab; one press moves the cursor by one logical
    // pixel.
    QTest::keyClick(form->VerticalView, Qt::Key_Right);
    EXPECT_EQ(tab->plotGeometry().CursorX, cursor + 1);
}

struct PlacementCase {
    const char* name;
    QSize wanted;
    QRect available;
    QRect place;
};

// A window that fits is centred: (1280 - 732) / 2 = 274 and (800 - 530) / 2 = 135. A side that is
// too long is cut to the area, as 530 to 503, and an empty area leaves the wanted size at the
// origin.
TEST(ScreenFit, TheFirstWindowFitsTheAvailableAreaAndIsCentred)
{
    const PlacementCase cases[] = {
        { "Fits", { 732, 530 }, { 0, 0, 1280, 800 }, { 274, 135, 732, 530 } },
        // 1280 x 800 at 150 %, less a panel: too low for the window.
        { "TooLow", { 732, 530 }, { 0, 0, 853, 503 }, { 61, 0, 732, 503 } },
        { "TooSmall", { 732, 530 }, { 100, 50, 640, 400 }, { 100, 50, 640, 400 } },
        { "NoScreen", { 732, 530 }, {}, { 0, 0, 732, 530 } },
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstPlacement(c.wanted, c.available), c.place);
    }
}

TEST(ScreenFit, TheFrameCountsAndToolWindowsGoBesideWhereThereIsRoom)
{
    // Left 4, top 30, right 4, bottom 4. The sizes asked for and returned exclude the frame, so
    // the small area leaves 911 - 8 = 903 by 488 - 34 = 454.
    const QMargins frame(4, 30, 4, 4);
    // 1366 x 768 at 150 %, less a panel of 24 logical pixels.
    const QRect small(0, 0, 911, 488);
    EXPECT_EQ(FittedPlacement({ 732, 556 }, frame, small), QRect(90, 30, 732, 454))
        << "the title bar and borders fit too";
    // Centred with the frame around it: 4 + (1272 - 300) / 2 = 490 and 30 + (766 - 200) / 2 = 313.
    EXPECT_EQ(FittedPlacement({ 300, 200 }, frame, { 0, 0, 1280, 800 }), QRect(490, 313, 300, 200));

    struct Case {
        const char* name;
        QRect main;
        QSize wanted;
        QRect available;
        QRect place;
    };
    // The main rectangle already includes its frame. To its right the tool window starts at 600 +
    // 4 = 604; without room there it goes left, at 700 - 4 - 400 = 296. If neither side has room
    // it ends at the screen's right edge, at 1280 - 4 - 400 = 876, over the main window. Its top
    // follows the main window's but is raised to stay on the screen: 330 becomes 600 - 4 - 300 =
    // 296.
    const Case cases[] = {
        { "Right", { 0, 0, 600, 500 }, { 400, 300 }, { 0, 0, 1280, 800 }, { 604, 30, 400, 300 } },
        { "Left", { 700, 0, 500, 500 }, { 400, 300 }, { 0, 0, 1280, 800 }, { 296, 30, 400, 300 } },
        { "OverTheRightEdge", { 100, 50, 900, 500 }, { 400, 300 }, { 0, 0, 1280, 800 },
            { 876, 80, 400, 300 } },
        { "Shrunk", { 0, 0, 911, 488 }, { 980, 640 }, small, { 4, 30, 903, 454 } },
        { "KeptOnTheScreenBelow", { 0, 300, 600, 400 }, { 400, 300 }, { 0, 0, 1280, 600 },
            { 604, 296, 400, 300 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BesidePlacement(c.wanted, frame, c.main, c.available), c.place);
    }
}

} // namespace
