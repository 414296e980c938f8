// The load and tabular factors panel.
#include "Areas.h"

#include "AreaTexts.h"
#include "platform/AreaClip.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

namespace {

void DrawSeparator(Canvas& canvas, int left, int right, int y)
{
    canvas.moveTo(left, y);
    canvas.lineTo(right, y);
}

} // namespace

void DrawLoadPanel(
    Canvas& canvas, int x, int y, int width, int height, const TLiftTask& task, bool printMode)
{
    // Needs a name: an unnamed temporary would be destroyed before anything is drawn.
    const AreaClip clip(canvas, x, y, width, height);
    const int topGap = printMode ? height / 8 : 5;
    const int row = (height - topGap) / 12;
    const int indent = width / 10;
    const int inset = indent / 2;
    const int left = x + indent;

    canvas.setFontSize(12);
    canvas.setFontColor(clBlue);
    canvas.textOut(left, y + 5 * row + topGap, LoadPanelFrequencyLine(task));
    canvas.textOut(left, y + 6 * row + topGap, LoadPanelDurationLine(task));
    DrawSeparator(canvas, x + inset, x + width - inset, y + 4 * row + topGap);
    canvas.textOut(left, y + row + topGap, LoadPanelLoadLine(task));
    DrawSeparator(canvas, x + inset, x + width - inset, y + 8 * row + topGap);
    // Without a coupling text, row 9 stays blank.
    if (const QString coupling = LoadPanelCouplingLine(task); !coupling.isEmpty())
        canvas.textOut(left, y + 9 * row + topGap, coupling);
    canvas.setFontColor(clBlack);
}
