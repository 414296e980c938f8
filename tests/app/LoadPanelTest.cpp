/*
 * Checks the load panel in two ways. The drawing tests paint it on a recording canvas and compare
 * the order, place, text and style of the calls with values worked out by hand. The press tests
 * click in the real window, where the height of the click picks the dialog, and then check that
 * the task was recomputed and the views refreshed, whether a dialog opened or not. Tests with
 * dialogs build them on the task of the started window; the last test relies on their being
 * absent.
 */
#include "TestSupport.h"

#include "forms/ProgramDialogs.h"

#include "app/Sdimain.h"
#include "forms/CFfrm.h"
#include "forms/Fregfrm.h"
#include "forms/loadfrm.h"
#include "graphics/Areas.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"
#include "platform/ListBox.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/RecordingCanvas.h"
#include "platform/SimpleComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = RecordingCanvas::Kind;

struct ExpectedCall {
    Kind kind;
    QPoint from;
    QPoint to; // lines only
    QString text; // texts only
};

// The order of the calls counts, not just their presence. The sizes are compared first with an
// ASSERT, so the loop cannot run past the end of the expected list. Lines must be black and one
// pixel wide, texts blue at 12 points.
void ExpectCalls(const RecordingCanvas& canvas, const std::vector<ExpectedCall>& expected)
{
    const auto& calls = canvas.calls();
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "call " << i);
        EXPECT_EQ(calls[i].kind, expected[i].kind);
        EXPECT_EQ(calls[i].from, expected[i].from);
        if (expected[i].kind == Kind::Line) {
            EXPECT_EQ(calls[i].to, expected[i].to);
            EXPECT_TRUE(SameRgb(calls[i].penColor, clBlack));
            EXPECT_EQ(calls[i].penWidth, 1);
        } else {
            EXPECT_EQ(calls[i].text, expected[i].text);
            EXPECT_TRUE(SameRgb(calls[i].font.color, clBlue));
            EXPECT_EQ(calls[i].font.pointSize, 12);
            // The fixture gives the canvas a pixel height of 13. Zero here shows that the panel's
            // point size replaced it.
            EXPECT_EQ(calls[i].font.pixelHeight, 0);
        }
    }
}

class LoadPanelDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        InitLiftTask(task);
        canvas.setFontName(QStringLiteral("Arial"));
        canvas.setFontHeight(13);
    }
    // The default inputs on a record never computed: the panel draws inputs only.
    TLiftTask task {};
    RecordingCanvas canvas;
};

// Text and lines stand at topGap plus whole rows: the load at 5 + 16 = 21, the separators at 5 + 4
// * 16 = 69 and 5 + 8 * 16 = 133, the coupling at 5 + 9 * 16 = 149. The separators run from the
// inset to the width less the inset, 200 - 10 = 190.
TEST_F(LoadPanelDrawing, DefaultTaskOnTheScreenBox)
{
    DrawLoadPanel(canvas, 0, 0, 200, 208, task);

    // topGap 5, row 16, indent 20, inset 10.
    ExpectCalls(canvas,
        {
            { Kind::Text, { 20, 85 }, {}, QStringLiteral("lifts/minute = 1") },
            { Kind::Text, { 20, 101 }, {}, QStringLiteral("hours of work <= 2") },
            { Kind::Line, { 10, 69 }, { 190, 69 }, {} },
            { Kind::Text, { 20, 21 }, {}, QStringLiteral("LOAD =  0.0 kg") },
            { Kind::Line, { 10, 133 }, { 190, 133 }, {} },
            { Kind::Text, { 20, 149 }, {}, QStringLiteral("GOOD Coupling") },
        });
    // The next drawing on this canvas inherits black text at 12 points in the same face.
    EXPECT_TRUE(SameRgb(canvas.fontColor(), clBlack));
    EXPECT_EQ(canvas.fontSize(), 12);
    EXPECT_EQ(canvas.fontName(), "Arial");
}

TEST_F(LoadPanelDrawing, PrintModeUsesAnEighthOfTheHeightAsTopGap)
{
    // The indices pick texts, not numbers: 17 is shown as ">15", duration 0 as 8 hours and
    // coupling 2 as POOR.
    task.FrequencyIndex = 17;
    task.DurationIndex = 0;
    task.CouplingIndex = 2;
    // The rows count from the origin plus the top gap, so the load line is at 40 + 50 + 29 = 119
    // and the first separator at 90 + 4 * 29 = 206. Across, the lines end at 100 + 300 - 15 = 385.
    DrawLoadPanel(canvas, 100, 40, 300, 400, task, true);

    // topGap 50, row 29, indent 30, inset 15, all from the origin (100, 40).
    ExpectCalls(canvas,
        {
            { Kind::Text, { 130, 235 }, {}, QStringLiteral("lifts/minute = >15") },
            { Kind::Text, { 130, 264 }, {}, QStringLiteral("hours of work <= 8") },
            { Kind::Line, { 115, 206 }, { 385, 206 }, {} },
            { Kind::Text, { 130, 119 }, {}, QStringLiteral("LOAD =  0.0 kg") },
            { Kind::Line, { 115, 322 }, { 385, 322 }, {} },
            { Kind::Text, { 130, 351 }, {}, QStringLiteral("POOR Coupling") },
        });
}

TEST_F(LoadPanelDrawing, LoadAndCouplingLines)
{
    struct Case {
        const char* name;
        float loadKg;
        bool metric;
        bool model1991;
        int coupling;
        const char* loadLine;
        const char* couplingLine; // nullptr: none drawn
    };
    // The number fills at least four places, so 0.0 gets a leading blank while -5.0 and 12.2 do
    // not, and 100.0 simply grows wider. 12.25 is exact in binary and so lies midway between 12.2
    // and 12.3; the lower one is expected.
    const Case cases[] = {
        { "negative load", -5, true, true, 0, "LOAD = -5.0 kg", "GOOD Coupling" },
        { "imperial units still show kg", 45.4545f, false, true, 1, "LOAD = 45.5 kg",
            "FAIR Coupling" },
        { "1981 guideline has no coupling line", 12.25f, true, false, 0, "LOAD = 12.2 kg",
            nullptr },
        { "a coupling outside the table writes nothing", 100, true, true, 3, "LOAD = 100.0 kg",
            nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the calls of the earlier cases would stay recorded, and both the search and
        // the counts would include them.
        canvas.clear();
        task.LoadKg = c.loadKg;
        task.MetricUnits = c.metric;
        task.Model1991 = c.model1991;
        task.CouplingIndex = c.coupling;
        DrawLoadPanel(canvas, 0, 0, 200, 208, task);

        const RecordingCanvas::Call* load = canvas.findText(QString::fromLatin1(c.loadLine));
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->from, QPoint(20, 21));
        // Frequency, duration and load make three texts, and the coupling line is the fourth. Both
        // separators are drawn even when the coupling line is left out.
        const std::size_t expectedTexts = c.couplingLine ? 4 : 3;
        EXPECT_EQ(canvas.texts().size(), expectedTexts);
        EXPECT_EQ(canvas.callsOf(Kind::Line).size(), 2u);
        if (c.couplingLine) {
            const RecordingCanvas::Call* coupling
                = canvas.findText(QString::fromLatin1(c.couplingLine));
            ASSERT_NE(coupling, nullptr);
            EXPECT_EQ(coupling->from, QPoint(20, 149));
        }
        EXPECT_TRUE(SameRgb(canvas.fontColor(), clBlack));
    }
}

TEST_F(LoadPanelDrawing, LoadUsesTheRegionalDecimalSeparator)
{
    // A default QLocale holds the current default, so it can put that back. This is done before
    // the check, so that later tests do not format numbers in German.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    task.LoadKg = 12.5f;
    DrawLoadPanel(canvas, 0, 0, 200, 208, task);
    QLocale::setDefault(previous);

    EXPECT_NE(canvas.findText(QStringLiteral("LOAD = 12,5 kg")), nullptr);
}

// The main window with the three dialogs as the program entry makes them; the globals are put
// back afterwards so later tests see no dialogs.
struct StartedWindow {
    std::unique_ptr<TForm1> form = StartMainWindow();
};

// The bases are built in this order: the window first, then the dialogs, which take the window's
// task in the constructor below.
class LoadPanelPress : public testing::Test, protected StartedWindow, protected ProgramDialogs {
protected:
    LoadPanelPress()
        : ProgramDialogs(form->LiftTask)
    {
    }

    // Sets H and the load behind the views' back, so the press must hand them on and
    // recompute. Returns the H it set.
    float Unsettle(float h)
    {
        form->LiftTask.H = h;
        return h;
    }
    void ExpectUpdatedAndRefreshed(float h)
    {
        // The view's value shows that the new H was handed on, and HM that the task was
        // recomputed: H 31 gives 25 / 31, about 0.806.
        EXPECT_FLOAT_EQ(form->HorizontalView->GetValue(), h);
        EXPECT_FLOAT_EQ(form->LiftTask.HM, 25.0f / h);
    }
};

TEST_F(LoadPanelPress, EachThirdOpensItsDialog)
{
    // The heights in the cases below hold only for this size. A third of 208 is 69 in whole
    // pixels, so the bands are 0 to 68, 69 to 137 and 138 to 206; row 207 is left over and opens
    // nothing. The mouse button makes no difference.
    ASSERT_EQ(form->pbFreq->size(), QSize(200, 208));
    struct Case {
        int y;
        Qt::MouseButton button;
        const char* dialog; // nullptr: none opens
    };
    const Case cases[] = {
        { 0, Qt::LeftButton, "Edit Load" },
        { 68, Qt::LeftButton, "Edit Load" },
        { 69, Qt::LeftButton, "Duration and Frequency" },
        { 137, Qt::RightButton, "Duration and Frequency" },
        { 138, Qt::LeftButton, "Coupling Factor" },
        { 206, Qt::MiddleButton, "Coupling Factor" },
        { 207, Qt::LeftButton, nullptr },
    };
    float h = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y);
        // A new H for each press, so that a refresh left over from the press before cannot satisfy
        // the check.
        h += 1;
        Unsettle(h);
        QString opened;
        // An answer is set up only where a dialog is due. For row 207 the title stays empty, which
        // is what is then compared.
        if (c.dialog) {
            AnswerNextModal([&opened](QWidget* modal) {
                opened = modal->windowTitle();
                modal->close();
            });
        }
        QTest::mouseClick(form->pbFreq, c.button, {}, QPoint(100, c.y));
        EXPECT_EQ(opened, c.dialog ? QString::fromLatin1(c.dialog) : QString());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ExpectUpdatedAndRefreshed(h);
    }
    // The lower band opens the coupling dialog under the 1981 guideline too.
    form->LiftTask.Model1991 = false;
    QString opened;
    AnswerNextModal([&opened](QWidget* modal) {
        opened = modal->windowTitle();
        modal->close();
    });
    QTest::mouseClick(form->pbFreq, Qt::LeftButton, {}, QPoint(100, 150));
    EXPECT_EQ(opened, "Coupling Factor");
}

TEST_F(LoadPanelPress, ABoxWithoutBandsOpensNothingButStillUpdates)
{
    // Frame 2 x 4 and caption strip 24 leave a paint box 2 pixels high.
    form->pFreq->resize(form->pFreq->width(), 34);
    // Lets the pending resize and layout events run, so the paint box has its new height before it
    // is measured.
    QCoreApplication::processEvents();
    ASSERT_EQ(form->pbFreq->height(), 2);
    for (int y : { 0, 1 }) {
        SCOPED_TRACE(testing::Message() << "y " << y);
        const float h = Unsettle(float(40 + y));
        QTest::mouseClick(form->pbFreq, Qt::LeftButton, {}, QPoint(100, y));
        ExpectUpdatedAndRefreshed(h);
    }
}

TEST_F(LoadPanelPress, DialogsChangeTheTaskAndThePanelFollows)
{
    // A deep copy, so that later painting in the box cannot change the picture it is compared
    // with.
    const QImage before = form->pbFreq->image().copy();
    const float limit = form->LiftTask.Limit;

    AnswerNextModal([](QWidget* modal) {
        // The cast is unchecked. It holds because row 30 is in the first band, which opens the
        // load dialog; the casts below depend on rows 100 and 170 in the same way.
        auto* dialog = static_cast<TLoadDlg*>(modal);
        dialog->eLoad->setText(QStringLiteral("12.5"));
        dialog->OKBtn->click();
    });
    QTest::mouseClick(form->pbFreq, Qt::LeftButton, {}, QPoint(100, 30));
    EXPECT_FLOAT_EQ(form->LiftTask.LoadKg, 12.5f);
    // The load does not enter into the limit, so the limit read before the press still serves
    // here.
    EXPECT_FLOAT_EQ(form->LiftTask.LoadMargin, 1.0f - 12.5f / limit);
    EXPECT_NE(form->pbFreq->image(), before);

    AnswerNextModal([](QWidget* modal) {
        auto* dialog = static_cast<TFreqDlg*>(modal);
        dialog->cbFreq->setItemIndex(5);
        dialog->lbDur->setItemIndex(0);
        dialog->OKBtn->click();
    });
    QTest::mouseClick(form->pbFreq, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(form->LiftTask.FrequencyIndex, 5);
    EXPECT_EQ(form->LiftTask.DurationIndex, 0);
    // The row is the chosen frequency index. The column is not the duration index itself: duration
    // 0 reads column 1 here.
    EXPECT_FLOAT_EQ(form->LiftTask.FM, FrequencyMultiplierTable[5][1]);

    AnswerNextModal([](QWidget* modal) {
        auto* dialog = static_cast<TCFDlg*>(modal);
        dialog->lbCF->setItemIndex(2);
        dialog->OKBtn->click();
    });
    QTest::mouseClick(form->pbFreq, Qt::LeftButton, {}, QPoint(100, 170));
    EXPECT_EQ(form->LiftTask.CouplingIndex, 2);
    EXPECT_FLOAT_EQ(form->LiftTask.CM, 0.9f);
    // The new frequency, duration and coupling together must bring the limit below the one the
    // window started with.
    EXPECT_LT(form->LiftTask.Limit, limit);
}

TEST(LoadPanelScreen, DrawsInTheBoxFontWithBlackSeparators)
{
    // The window's document starts with the default inputs.
    auto form = StartMainWindow();
    const QImage& image = form->pbFreq->image();
    ASSERT_FALSE(image.isNull());

    // The separator at y 69 covers x 10 to 189; the end point is not drawn.
    EXPECT_TRUE(SameRgb(image.pixelColor(10, 69), clBlack));
    EXPECT_TRUE(SameRgb(image.pixelColor(189, 69), clBlack));
    EXPECT_FALSE(SameRgb(image.pixelColor(9, 69), clBlack));
    EXPECT_FALSE(SameRgb(image.pixelColor(190, 69), clBlack));

    // Which pixels the letters cover depends on the font, so one blue pixel anywhere in the load
    // line's area is enough, and the search stops there.
    bool blueInLoadLine = false;
    for (int y = 21; y < 40 && !blueInLoadLine; ++y)
        for (int x = 20; x < 120 && !blueInLoadLine; ++x)
            blueInLoadLine = SameRgb(image.pixelColor(x, y), clBlue);
    EXPECT_TRUE(blueInLoadLine);

    // The box gave its own face; the panel changed only size and colour.
    const Canvas& canvas = form->pbFreq->canvas();
    EXPECT_EQ(canvas.fontName(), "Arial");
    EXPECT_EQ(canvas.font().pointSize, 12);
    EXPECT_TRUE(SameRgb(canvas.fontColor(), clBlack));
}

TEST(LoadPanelWithoutDialogs, PressesOpenNothingButStillUpdate)
{
    auto form = StartMainWindow();
    // This test makes no ProgramDialogs, so the global pointer must be null. That holds only if
    // the fixtures before it have put the globals back.
    ASSERT_EQ(LoadDlg, nullptr);
    // One row in each of the three bands, where a press would open a dialog if there were one.
    for (int y : { 10, 100, 170 }) {
        SCOPED_TRACE(testing::Message() << "y " << y);
        form->LiftTask.H = float(50 + y);
        QTest::mouseClick(form->pbFreq, Qt::LeftButton, {}, QPoint(100, y));
        EXPECT_FLOAT_EQ(form->HorizontalView->GetValue(), form->LiftTask.H);
        EXPECT_FLOAT_EQ(form->LiftTask.HM, 25.0f / form->LiftTask.H);
    }
}

} // namespace
