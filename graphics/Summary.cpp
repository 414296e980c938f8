// The summary of factors panel.
#include "Areas.h"

#include "AreaTexts.h"
#include "BoxedText.h"
#include "platform/AreaClip.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

void DrawSummary(
    Canvas& canvas, int x, int y, int width, int height, const TLiftTask& task, bool printMode)
{
    const AreaClip clip(canvas, x, y, width, height);
    const int t = printMode ? height / 8 : 5;
    // Eight rows share what the gap leaves. Printed at height 339, t is 42 and r 37, so row 7
    // starts 301 below y.
    const int r = (height - t) / 8;
    const auto row = [&](int k) { return y + t + k * r; };
    const int xv = x + width / 10;
    const int xf = x + width / 2;
    const bool model1991 = task.Model1991;

    // Set before the boxes are drawn, as DrawBoxedText measures its frame in the current font.
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(10);

    canvas.setFontColor(clBlue);
    canvas.textOut(xv, row(0), SummaryTitle(task));
    canvas.setFontColor(clBlack);

    // The formulas first, then the load constant under them, then the boxed values.
    const std::vector<SummaryRow>& rows = SummaryRows(task);
    for (size_t k = 0; k < rows.size(); ++k)
        canvas.textOut(xf, row(int(k) + 1), rows[k].formula);
    // This row is fixed per model, not derived from rows.size(), so a change in the number of rows
    // must be matched here.
    canvas.textOut(xv, row(model1991 ? 7 : 6), SummaryLoadConstant(task));
    for (size_t k = 0; k < rows.size(); ++k)
        DrawBoxedText(xv, row(int(k) + 1), rows[k].boxed, canvas);
}
