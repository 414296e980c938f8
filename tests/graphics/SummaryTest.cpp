/*
 * Checks the texts, positions, fonts and boxes DrawSummary leaves on a recording canvas. SetUp
 * fills in the multipliers by hand, a test changes what it needs, calls draw(), and looks texts up
 * by content or by exact position. The rows have a fixed pitch: the title comes first, then one
 * row for each multiplier with its value on the left and its formula on the right, then the load
 * constant.
 */
#include "TestSupport.h"

#include "graphics/Areas.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/RecordingCanvas.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = RecordingCanvas::Kind;

constexpr int X = 3;
constexpr int Y = 5;

// Builds the text a value box should hold, in the current locale: "H = 1.00" where the separator
// is a point.
QString Box(const char* name, double value)
{
    return QLatin1String(name) + QStringLiteral(" = ") + DisplayNumber(value, 4, 2);
}

// The multipliers are set directly and ComputeLimit is not called, so the expected texts rest on
// these numbers alone.
class Summary : public testing::Test {
protected:
    void SetUp() override
    {
        canvas.setFixedMetrics(7, 16);
        task.Model1991 = true;
        task.HM = 1.0f;
        task.VM = 0.93f;
        task.DM = 1.0f;
        task.FM = 0.94f;
        task.CM = 0.95f;
        task.AM = 0.856f;
    }

    // At height 208 the top offset is 5 and the pitch (208 - 5) / 8 = 25 in whole numbers, which
    // is what the row helpers in the tests use.
    void draw(int width = 200, int height = 208)
    {
        DrawSummary(canvas, X, Y, width, height, task, printMode);
    }

    // The text calls that stand at (x, y).
    std::vector<QString> textsAt(int x, int y) const
    {
        // Returns every text at the point, so a second one drawn over the first makes the
        // comparison fail.
        std::vector<QString> result;
        for (const auto& call : canvas.callsOf(Kind::Text))
            if (call.from == QPoint(x, y))
                result.push_back(call.text);
        return result;
    }

    RecordingCanvas canvas;
    // The record the summary draws, zeroed as a fresh one is, and the mode it is drawn in.
    TLiftTask task {};
    bool printMode = false;
};

} // namespace

TEST_F(Summary, Lists1991RowsInValueAndFormulaColumns)
{
    draw();
    const int xv = X + 20;
    const int xf = X + 100;
    const auto row = [](int k) { return Y + 5 + 25 * k; };

    // The order is the drawing order: the title, the six formulas and the load constant, then the
    // six boxes. Row k therefore has its formula at index k and its value at 7 + k.
    const std::vector<QString> expected = {
        "Model - 1991",
        "25/H",
        "1-0.003*|V-75|",
        "0.82+4.5/D",
        "TABLE",
        "TABLE",
        "1-0.0032*A",
        "(LOAD CONSTANT = 23 kg)",
        Box("H", 1.0f),
        Box("V", 0.93f),
        Box("D", 1.0f),
        Box("F", 0.94f),
        Box("C", 0.95f),
        Box("A", 0.856f),
    };
    EXPECT_EQ(canvas.texts(), expected);

    EXPECT_EQ(textsAt(xv, row(0)), std::vector<QString> { "Model - 1991" });
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(textsAt(xf, row(k)), std::vector<QString> { expected[k] });
        EXPECT_EQ(textsAt(xv, row(k)), std::vector<QString> { expected[7 + k] });
    }
    EXPECT_EQ(textsAt(xv, row(7)), std::vector<QString> { "(LOAD CONSTANT = 23 kg)" });
    // An exact 1 keeps both decimals.
    EXPECT_EQ(expected[8], QStringLiteral("H = 1") + QLocale().decimalPoint() + "00");

    // Six boxes of four lines each.
    EXPECT_EQ(canvas.callsOf(Kind::Line).size(), 24u);
}

TEST_F(Summary, TitleIsBlueAndTheFontIsLeftArialTenBlack)
{
    // A font unlike the expected one in name, size and colour, so an attribute the drawing fails
    // to set shows up.
    canvas.setFontName(QStringLiteral("Courier"));
    canvas.setFontHeight(13);
    canvas.setFontColor(clRed);
    draw();

    for (const auto& call : canvas.callsOf(Kind::Text)) {
        SCOPED_TRACE(call.text.toStdString());
        EXPECT_EQ(call.font.name, "Arial");
        // The size is set in points, which has to clear the pixel height of 13 given above.
        EXPECT_EQ(call.font.pixelHeight, 0);
        EXPECT_EQ(call.font.pointSize, 10);
        EXPECT_TRUE(SameRgb(call.font.color, call.text.startsWith("Model") ? clBlue : clBlack));
    }
    // The summary leaves its own font on the canvas, so a caller that needs the earlier one must
    // set it again.
    EXPECT_EQ(canvas.fontName(), "Arial");
    EXPECT_EQ(canvas.fontSize(), 10);
    EXPECT_EQ(canvas.font().pixelHeight, 0);
    EXPECT_TRUE(SameRgb(canvas.fontColor(), clBlack));
}

// The coupling and asymmetry rows drop out and the load constant moves up to row 6, one row below
// the gap at row 5. Four boxes of four lines make the 16.
TEST_F(Summary, Lists1981RowsWithoutCouplingAndAsymmetry)
{
    task.Model1991 = false;
    task.CM = 1.0f;
    task.AM = 1.0f;
    draw();
    const int xv = X + 20;
    const int xf = X + 100;
    const auto row = [](int k) { return Y + 5 + 25 * k; };

    const std::vector<QString> expected = {
        "Model - 1981",
        "15/H",
        "1-0.004*|V-75|",
        "0.7+7.5/D",
        "TABLE",
        "(LOAD CONSTANT = 40 kg)",
        Box("H", 1.0f),
        Box("V", 0.93f),
        Box("D", 1.0f),
        Box("F", 0.94f),
    };
    EXPECT_EQ(canvas.texts(), expected);
    EXPECT_EQ(textsAt(xv, row(6)), std::vector<QString> { "(LOAD CONSTANT = 40 kg)" });
    for (int k : { 5, 7 }) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(textsAt(xv, row(k)).empty());
        EXPECT_TRUE(textsAt(xf, row(k)).empty());
    }
    EXPECT_EQ(canvas.callsOf(Kind::Line).size(), 16u);
}

TEST_F(Summary, PrintModeUsesAnEighthOfTheHeightAsTopOffset)
{
    struct Case {
        const char* name;
        int height;
        int top;
        int pitch;
    };
    // The top is height / 8 and the pitch is an eighth of what remains, both in whole numbers: 208
    // gives 26 and 182 / 8 = 22, and 1139 gives 142 and 997 / 8 = 124.
    const Case cases[] = {
        { "sheet 208", 208, 26, 22 },
        { "sheet 1139", 1139, 142, 124 },
    };
    printMode = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.clear();
        draw(200, c.height);
        EXPECT_EQ(textsAt(X + 20, Y + c.top), std::vector<QString> { "Model - 1991" });
        EXPECT_EQ(textsAt(X + 20, Y + c.top + c.pitch), std::vector<QString> { Box("H", 1.0f) });
        EXPECT_EQ(textsAt(X + 20, Y + c.top + 7 * c.pitch),
            std::vector<QString> { "(LOAD CONSTANT = 23 kg)" });
    }
}

TEST_F(Summary, NegativeMultiplierKeepsItsSignAndWidensItsBox)
{
    // The sign makes the text nine characters long against eight for "H = 1.00", and the box has
    // to follow the text's width.
    task.VM = -0.25f;
    draw();
    const QString one = Box("H", 1.0f);
    const QString negative = Box("V", -0.25f);
    ASSERT_NE(canvas.findText(negative), nullptr);
    EXPECT_TRUE(negative.startsWith("V = -0"));
    EXPECT_GT(negative.size(), one.size());

    // The box's right edge is the second line of each box.
    const auto lines = canvas.callsOf(Kind::Line);
    const int xv = X + 20;
    // With four lines to a box, indices 1 and 5 are the right edges of the H and V boxes, each 2
    // pixels past the end of its text.
    EXPECT_EQ(lines[1].from.x(), xv + canvas.textWidth(one) + 2);
    EXPECT_EQ(lines[5].from.x(), xv + canvas.textWidth(negative) + 2);
    EXPECT_GT(lines[5].from.x(), lines[1].from.x());
}

TEST_F(Summary, ValuesUseTheRegionalDecimalSeparator)
{
    // The default locale belongs to the whole process, so it is put back right after the drawing
    // and later tests don't inherit the German separator.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    draw();
    QLocale::setDefault(saved);
    EXPECT_NE(canvas.findText("H = 1,00"), nullptr);
    EXPECT_NE(canvas.findText("V = 0,93"), nullptr);
}
