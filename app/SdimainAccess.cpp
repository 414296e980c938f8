// Use of the main window without a mouse: tooltips, keys and what assistive tools read.
#include "Sdimain.h"

#include "forms/CFfrm.h"
#include "forms/Fregfrm.h"
#include "forms/loadfrm.h"
#include "graphics/Viewer.h"
#include "platform/Accessible.h"
#include "platform/PaintBox.h"
#include "platform/PlaceToolTip.h"

namespace {

const QString CurveToolTip
    = QStringLiteral("Drag the blue cursor, or focus and use the arrow keys");

} // namespace

void TForm1::createAccess()
{
    InstallAccessibleInterfaces();

    for (TFactorView* view : { HorizontalView, VerticalView, DistanceView, AsymmetryView })
        view->ViewTab->setToolTip(CurveToolTip);
    SetPlaceToolTip(pbFreq, [this](QPoint place) {
        const QDialog* dialog = LoadPanelDialogAt(place.y());
        if (dialog && dialog == LoadDlg)
            return QStringLiteral("Click to edit the load (Enter)");
        if (dialog && dialog == FreqDlg)
            return QStringLiteral("Click to change the duration and frequency (F)");
        if (dialog && dialog == CFDlg)
            return QStringLiteral("Click to change the coupling (C)");
        return QString();
    });
    SetPlaceToolTip(pbSumm, [this](QPoint place) {
        return InSummaryTitleLine(place.y())
            ? QStringLiteral("Click to switch between the 1981 and 1991 guidelines (Enter)")
            : QString();
    });
}
