// The limit chart.
#include "Areas.h"

#include "AreaTexts.h"
#include "BoxedText.h"
#include "model/Decimal.h"
#include "platform/AreaClip.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/Rounding.h"
#include "platform/Translated.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// The fixed texts, translated once per language.
const TranslatedText LiPattern { "LimitChart", QT_TRANSLATE_NOOP("LimitChart", "LI = %1") };
const TranslatedText RwlPattern { "LimitChart", QT_TRANSLATE_NOOP("LimitChart", "RWL = %1") };
const TranslatedText RwlLabel { "LimitChart", QT_TRANSLATE_NOOP("LimitChart", "RWL") };
const TranslatedText LoadLabel { "LimitChart", QT_TRANSLATE_NOOP("LimitChart", "Load") };
const TranslatedText AlPattern { "LimitChart", QT_TRANSLATE_NOOP("LimitChart", "AL=%1") };
const TranslatedText AlLabel { "LimitChart", QT_TRANSLATE_NOOP("LimitChart", "AL") };
const TranslatedText MplLabel { "LimitChart", QT_TRANSLATE_NOOP("LimitChart", "MPL") };

// A scaled share of the bar, rounded half to even. The levels follow their formulas wherever
// they fall, below the bar for a negative load; the area's clip cuts what lies outside it.
// Only a share so large that it falls far outside any area (any model input is allowed) is
// bounded, so that no conversion to an integer overflows.
int ScaledOffset(double units, double ratio)
{
    if (std::isnan(ratio))
        return 0;
    const double far = CoordinateLimit;
    return RoundToInt(std::clamp(units * ratio, -far, far));
}

QString LiftingIndexText(double load, double limit)
{
    return LiPattern().arg(LiftingIndexNumber(load, limit));
}

} // namespace

void DrawLimitChart(
    Canvas& canvas, int x, int y, int width, int height, const TLiftTask& task, bool printMode)
{
    const AreaClip clip(canvas, x, y, width, height);
    const QColor entryBrush = canvas.brushColor();
    const int u = height / 11;
    const int q = width / 4;
    const int h = canvas.textHeight(QStringLiteral("H")) / 2;

    const int barLeft = x + 3 * q - 5;
    const int barRight = x + 4 * q - 5;
    const int top = y + u;
    const int bottom = y + 10 * u;
    const int barHeight = 9 * u;
    const int boxX = x + q / 2;

    const auto levelLine = [&](int level) {
        canvas.moveTo(x + 2 * q - 5, level);
        canvas.lineTo(x + 4 * q - 5, level);
    };
    const auto levelLabel = [&](const QString& text, int level) {
        canvas.textOut(x + 2 * q - 7 - canvas.textWidth(text), level - h, text);
    };

    canvas.textOut(barLeft, y + u - 2 * h, QStringLiteral("kg"));

    const double limit = task.Limit;
    const double load = task.LoadKg;

    if (task.Model1991) {
        DrawBoxedText(boxX, y + h, RwlPattern().arg(DisplayNumber(limit, 4, 1)), canvas);
        DrawBoxedText(boxX, y + 10 * u + 2 * h, LiftingIndexText(load, limit), canvas);
        if (limit > load || load == 0.0) {
            const int loadLevel = top + ScaledOffset(barHeight, task.LoadMargin);
            levelLabel(RwlLabel(), top);
            levelLabel(LoadLabel(), loadLevel);
            canvas.setBrushColor(printMode ? clWhite : clGreen);
            canvas.rectangle(barLeft, top, barRight, bottom);
            levelLine(top);
            levelLine(loadLevel);
        } else {
            const int limitLevel = top + ScaledOffset(barHeight, 1.0 - limit / load);
            levelLabel(RwlLabel(), limitLevel);
            levelLabel(LoadLabel(), top);
            canvas.setBrushColor(printMode ? clSilver : clRed);
            canvas.rectangle(barLeft, top, barRight, bottom);
            levelLine(top);
            levelLine(limitLevel);
        }
    } else {
        DrawBoxedText(boxX, RoundToInt(double(y) + u + 1.5 * h),
            AlPattern().arg(DisplayNumber(limit, 4, 1)), canvas);

        int mplLevel = top;
        int alLevel = y + 7 * u;
        int loadLevel = top;
        const bool overMpl = !(3.0 * limit > load);
        if (!overMpl) {
            // Three units of the bar stand for one AL. A zero AL only gets here with a
            // negative load, which belongs below the bottom.
            const double ratio = limit == 0.0 ? -INFINITY : load / limit;
            loadLevel = bottom - ScaledOffset(3 * u, ratio);
        } else {
            // The bar stands for the load. An AL of 0 or below (the frequency at or past the
            // guideline's maximum) puts AL and MPL at or below the bottom, so the whole bar is
            // the red band: nothing may be lifted at that frequency. A load of 0 with an AL of 0 is
            // treated the same way instead of dividing 0 by 0.
            const double ratio = load == 0.0 ? 0.0 : limit / load;
            mplLevel = bottom - ScaledOffset(27 * u, ratio);
            alLevel = bottom - ScaledOffset(9 * u, ratio);
        }

        levelLine(alLevel);
        levelLabel(AlLabel(), alLevel);
        levelLine(mplLevel);
        levelLabel(MplLabel(), mplLevel);
        levelLine(loadLevel);
        levelLabel(LoadLabel(), loadLevel);

        canvas.setBrushColor(printMode ? clWhite : clGreen);
        canvas.rectangle(barLeft, alLevel, barRight, bottom);
        canvas.setBrushColor(printMode ? clSilver : clYellow);
        canvas.rectangle(barLeft, mplLevel, barRight, alLevel);
        if (overMpl) {
            canvas.setBrushColor(printMode ? clGray : clRed);
            canvas.rectangle(barLeft, loadLevel, barRight, mplLevel);
        }
    }

    canvas.setBrushColor(entryBrush);
}
