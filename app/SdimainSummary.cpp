// The summary of factors panel of the main window, and its guideline switch.
#include "Sdimain.h"

#include "graphics/BoxedText.h"
#include "model/LiftTask.h"
#include "model/PrintMode.h"
#include "platform/AreaClip.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/PaintBox.h"

#include <QWidget>

namespace {

QString Boxed(const char* name, float value)
{
    return QLatin1String(name) + QStringLiteral(" = ") + DisplayNumber(value, 4, 2);
}

} // namespace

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
    canvas.textOut(
        xv, row(0), model1991 ? QStringLiteral("Model - 1991") : QStringLiteral("Model - 1981"));
    canvas.setFontColor(clBlack);

    if (model1991) {
        canvas.textOut(xf, row(1), QStringLiteral("25/H"));
        canvas.textOut(xf, row(2), QStringLiteral("1-0.003*|V-75|"));
        canvas.textOut(xf, row(3), QStringLiteral("0.82+4.5/D"));
        canvas.textOut(xf, row(4), QStringLiteral("TABLE"));
        canvas.textOut(xf, row(5), QStringLiteral("TABLE"));
        canvas.textOut(xf, row(6), QStringLiteral("1-0.0032*A"));
        canvas.textOut(xv, row(7), QStringLiteral("(LOAD CONSTANT = 23 kg)"));
    } else {
        canvas.textOut(xf, row(1), QStringLiteral("15/H"));
        canvas.textOut(xf, row(2), QStringLiteral("1-0.004*|V-75|"));
        canvas.textOut(xf, row(3), QStringLiteral("0.7+7.5/D"));
        canvas.textOut(xf, row(4), QStringLiteral("TABLE"));
        canvas.textOut(xv, row(6), QStringLiteral("(LOAD CONSTANT = 40 kg)"));
    }

    DrawBoxedText(xv, row(1), Boxed("H", LiftTask.HM), canvas);
    DrawBoxedText(xv, row(2), Boxed("V", LiftTask.VM), canvas);
    DrawBoxedText(xv, row(3), Boxed("D", LiftTask.DM), canvas);
    DrawBoxedText(xv, row(4), Boxed("F", LiftTask.FM), canvas);
    if (model1991) {
        DrawBoxedText(xv, row(5), Boxed("C", LiftTask.CM), canvas);
        DrawBoxedText(xv, row(6), Boxed("A", LiftTask.AM), canvas);
    }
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
