// The summary of factors panel of the main window, and its guideline switch.
#include "Sdimain.h"

#include "AreaTexts.h"
#include "graphics/BoxedText.h"
#include "model/LiftTask.h"
#include "model/PrintMode.h"
#include "platform/AreaClip.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/PaintBox.h"

#include <QWidget>

void TForm1::DrawSummary(Canvas& canvas, int x, int y, int width, int height)
{
    const AreaClip clip(canvas, x, y, width, height);
    const int t = PrintMode ? height / 8 : 5;
    const int r = (height - t) / 8;
    const auto row = [&](int k) { return y + t + k * r; };
    const int xv = x + width / 10;
    const int xf = x + width / 2;
    const bool model1991 = LiftTask.Model1991;

    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(10);

    canvas.setFontColor(clBlue);
    canvas.textOut(xv, row(0), SummaryTitle());
    canvas.setFontColor(clBlack);

    // The formulas first, then the load constant under them, then the boxed values.
    const std::vector<SummaryRow>& rows = SummaryRows();
    for (size_t k = 0; k < rows.size(); ++k)
        canvas.textOut(xf, row(int(k) + 1), rows[k].formula);
    canvas.textOut(xv, row(model1991 ? 7 : 6), SummaryLoadConstant());
    for (size_t k = 0; k < rows.size(); ++k)
        DrawBoxedText(xv, row(int(k) + 1), rows[k].boxed, canvas);
}

void TForm1::pbSummPaint()
{
    DrawSummary(pbSumm->canvas(), 3, 5, pbSumm->width(), pbSumm->height());
}

bool TForm1::InSummaryTitleLine(int y) const
{
    // The threshold is taken from the main window's client height, not from the paint box.
    return y < clientArea()->height() / 15;
}

void TForm1::SwitchGuideline()
{
    LiftTask.Model1991 = !LiftTask.Model1991;
    FormResize();
    FormPaint();
}

void TForm1::pbSummMouseDown(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, int, int y)
{
    // A press in the title line switches the guideline.
    if (InSummaryTitleLine(y))
        SwitchGuideline();
}
