// The limit chart of the main window.
#include "Sdimain.h"

#include "platform/PaintBox.h"

void TForm1::DrawLimitChart(Canvas&, int, int, int, int) { }

void TForm1::pbHistPaint()
{
    DrawLimitChart(pbHist->canvas(), 0, 0, pbHist->width(), pbHist->height());
}
