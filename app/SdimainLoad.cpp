// The load and tabular factors panel of the main window.
#include "Sdimain.h"

#include "platform/PaintBox.h"

void TForm1::DrawLoadPanel(Canvas&, int, int, int, int) { }

void TForm1::pbFreqPaint()
{
    DrawLoadPanel(pbFreq->canvas(), 0, 0, pbFreq->width(), pbFreq->height());
}

void TForm1::pbFreqMouseDown(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, int, int)
{
}
