// The summary of factors panel of the main window, and its guideline switch.
#include "Sdimain.h"

#include "platform/PaintBox.h"

void TForm1::DrawSummary(Canvas&, int, int, int, int) { }

void TForm1::pbSummPaint()
{
    DrawSummary(pbSumm->canvas(), 3, 5, pbSumm->width(), pbSumm->height());
}

void TForm1::pbSummMouseDown(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, int, int)
{
}
