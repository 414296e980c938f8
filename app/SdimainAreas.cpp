// The Graphic View's load panel, summary and limit chart: their paint handlers and the presses
// on them (the load panel's dialogs, the guideline switch).
#include "Sdimain.h"

#include "forms/ProgramDialogs.h"
#include "graphics/Areas.h"
#include "platform/PaintBox.h"

#include <QWidget>

void TForm1::pbFreqPaint()
{
    DrawLoadPanel(pbFreq->canvas(), 0, 0, pbFreq->width(), pbFreq->height(), LiftTask);
}

QDialog* TForm1::LoadPanelDialogAt(int y) const
{
    // A box lower than three rows has no bands, so nothing opens.
    const int band = pbFreq->height() / 3;
    if (band <= 0)
        return nullptr;
    switch (y / band) {
    case 0:
        return ProgramDialogs::loadDialog();
    case 1:
        return ProgramDialogs::freqDialog();
    case 2:
        return ProgramDialogs::cfDialog();
    default:
        return nullptr;
    }
}

void TForm1::ShowLoadPanelDialog(QDialog* dialog)
{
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

void TForm1::pbSummPaint()
{
    DrawSummary(pbSumm->canvas(), 3, 5, pbSumm->width(), pbSumm->height(), LiftTask);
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

void TForm1::pbHistPaint()
{
    DrawLimitChart(pbHist->canvas(), 0, 0, pbHist->width(), pbHist->height(), LiftTask);
}
