// The load and tabular factors panel of the main window.
#include "Sdimain.h"

#include "AreaTexts.h"
#include "forms/CFfrm.h"
#include "forms/Fregfrm.h"
#include "forms/loadfrm.h"
#include "model/LiftTask.h"
#include "model/PrintMode.h"
#include "platform/AreaClip.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/PaintBox.h"

namespace {

void DrawSeparator(Canvas& canvas, int left, int right, int y)
{
    canvas.moveTo(left, y);
    canvas.lineTo(right, y);
}

} // namespace

// The height below the top gap is cut into 12 rows by integer division, and each text and
// separator sits on a whole row. On screen a height of 245 leaves 240 after the gap of 5, so a row
// is 20 high: the load line is placed at y + 25, the separators at y + 85 and y + 165, and the
// coupling line at y + 185.
void TForm1::DrawLoadPanel(Canvas& canvas, int x, int y, int width, int height)
{
    const AreaClip clip(canvas, x, y, width, height);
    const int topGap = PrintMode ? height / 8 : 5;
    const int row = (height - topGap) / 12;
    const int indent = width / 10;
    const int inset = indent / 2;
    const int left = x + indent;

    canvas.setFontSize(12);
    canvas.setFontColor(clBlue);
    canvas.textOut(left, y + 5 * row + topGap, LoadPanelFrequencyLine());
    canvas.textOut(left, y + 6 * row + topGap, LoadPanelDurationLine());
    DrawSeparator(canvas, x + inset, x + width - inset, y + 4 * row + topGap);
    canvas.textOut(left, y + row + topGap, LoadPanelLoadLine());
    DrawSeparator(canvas, x + inset, x + width - inset, y + 8 * row + topGap);
    if (const QString coupling = LoadPanelCouplingLine(); !coupling.isEmpty())
        canvas.textOut(left, y + 9 * row + topGap, coupling);
    canvas.setFontColor(clBlack);
}

void TForm1::pbFreqPaint()
{
    DrawLoadPanel(pbFreq->canvas(), 0, 0, pbFreq->width(), pbFreq->height());
}

QDialog* TForm1::LoadPanelDialogAt(int y) const
{
    // A box lower than three rows has no bands, so nothing opens.
    const int band = pbFreq->height() / 3;
    if (band <= 0)
        return nullptr;
    // At a height of 200 a band is 66 pixels: y from 0 to 65 gives LoadDlg, 66 to 131 FreqDlg and
    // 132 to 197 CFDlg. The two pixels left over by the division give 3 and open nothing.
    switch (y / band) {
    case 0:
        return LoadDlg;
    case 1:
        return FreqDlg;
    case 2:
        return CFDlg;
    default:
        return nullptr;
    }
}

void TForm1::ShowLoadPanelDialog(QDialog* dialog)
{
    // exec() blocks until the dialog closes, and its result is ignored, so a cancelled dialog is
    // followed by the same updates as an accepted one.
    if (dialog)
        dialog->exec();
    // The views follow whether or not a dialog opened.
    UpdateFactorViews();
    FormPaint();
}

void TForm1::pbFreqMouseDown(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, int, int y)
{
    ShowLoadPanelDialog(LoadPanelDialogAt(y));
}
