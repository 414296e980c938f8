// The printed factor sheet: the four curves, the load and tabular factors, the summary and the
// limit chart on one landscape page, each area drawn anew by its own drawing operation.
#include "Areas.h"

#include "BoxedText.h"
#include "Viewer.h"
#include "platform/Canvas.h"
#include "platform/Rounding.h"

#include <QCoreApplication>

// The values h, v, d and a place only the cursor line and its number on each curve; the curves
// themselves follow from task.
void DrawFactorSheet(
    Canvas& canvas, int PW, int PH, const TLiftTask& task, float h, float v, float d, float a)
{
    // Four columns start at a 5% left margin. For PW = 1000, M is 50 and QW 249, so the half-width
    // limit chart runs from 797 to 921.
    const int M = RoundToInt(PW * 0.05);
    const int QW = RoundToInt(PW / 4.0) - 1;
    const int HH = PH / 2 - 1;

    DrawFactorCurve(canvas, M, 1, QW, HH, task, LiftFactor::H, h, true);
    DrawFactorCurve(canvas, M + QW, 1, QW, HH, task, LiftFactor::V, v, true);
    DrawFactorCurve(canvas, M, HH + 40, QW, HH, task, LiftFactor::D, d, true);
    DrawFactorCurve(canvas, M + 2 * QW, HH + 40, QW, HH, task, LiftFactor::A, a, true);
    DrawLoadPanel(canvas, M + QW, HH + 60, QW, HH, task, true);
    // Starting at 40 leaves room for the title written at 10.
    DrawSummary(canvas, M + 2 * QW, 40, QW, HH - 60, task, true);
    DrawLimitChart(canvas, M + 3 * QW, 1, QW / 2, PH - 2, task, true);

    // The titles come after the areas because they lie on top of them. The size in force at this
    // point is put back once they are written in size 12.
    const int fontSize = canvas.fontSize();
    canvas.setFontSize(12);
    DrawBoxedText(M + 100, 10, QCoreApplication::translate("FactorSheet", "Horizontal Factor"), canvas);
    DrawBoxedText(M + QW + 100, 10, QCoreApplication::translate("FactorSheet", "Vertical Factor"), canvas);
    DrawBoxedText(M + 100, HH + 50, QCoreApplication::translate("FactorSheet", "Distance Factor"), canvas);
    DrawBoxedText(M + 2 * QW + 100, HH + 50, QCoreApplication::translate("FactorSheet", "Asymmetry Factor"), canvas);
    DrawBoxedText(M + QW + 100, HH + 50, QCoreApplication::translate("FactorSheet", "Load & Tabular Factors"), canvas);
    DrawBoxedText(M + 2 * QW + 100, 10, QCoreApplication::translate("FactorSheet", "Summary"), canvas);
    canvas.setFontSize(fontSize);
}
