#include "Viewer.h"

#include "model/FloatConv.h"
#include "model/LiftTask.h"
#include "model/Multipliers.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/Rounding.h"
#include "platform/Text.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFont>

#include <algorithm>
#include <limits>

namespace {

// The axis labels of each kind, made once.
std::array<QString, 4> Labels(std::string_view CurveAxis::*label)
{
    std::array<QString, 4> labels;
    for (size_t k = 0; k < CurveAxes.size(); ++k)
        labels[k] = ToQString(CurveAxes[k].*label);
    return labels;
}

const QString& UnitLabel(LiftFactor kind)
{
    static const std::array<QString, 4> labels = Labels(&CurveAxis::unit);
    return labels[size_t(kind)];
}

const QString& MaximumLabel(LiftFactor kind)
{
    static const std::array<QString, 4> labels = Labels(&CurveAxis::maximumLabel);
    return labels[size_t(kind)];
}

} // namespace

TPlotGeometry DrawFactorCurve(Canvas& canvas, int32_t originX, int32_t originY, int32_t width,
    int32_t height, const TLiftTask& task, std::optional<LiftFactor> factor, float value,
    bool forPrinter)
{
    // A repaint in the middle of a drag must not draw with the drag's XOR pen.
    canvas.setPenMode(PenMode::Copy);
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);

    const int left = RoundToInt(0.15 * width);
    const int right = RoundToInt(0.85 * width);
    const int top = RoundToInt(0.15 * height);
    const int bottom = RoundToInt(0.85 * height);
    TPlotGeometry geometry;
    geometry.PlotLeft = left;
    geometry.PlotRight = right;
    geometry.PlotTop = top;
    geometry.PlotBottom = bottom;
    if (!factor || !HasCurve(*factor))
        return geometry;
    const LiftFactor kind = *factor;

    const float scale = RoundToFloat(double(right - left) / AxisOf(kind).maximum);
    // Inputs and multipliers far off the axes saturate instead of overflowing; such points
    // lie outside the area, which is clipped.
    const auto xOf = [&](double input) {
        return ClampCoordinate((long long)left + RoundToInt(input * scale));
    };
    const auto yOf = [&](double multiplier) {
        return ClampCoordinate((long long)bottom - RoundToInt(multiplier * (bottom - top)));
    };
    const int cursorX = xOf(value);
    geometry.CursorX = cursorX;
    if (width <= 0 || height <= 0)
        return geometry;

    const auto ox = [&](long long x) { return ClampCoordinate(originX + x); };
    const auto oy = [&](long long y) { return ClampCoordinate(originY + y); };
    const auto line = [&](int x0, int y0, int x1, int y1) {
        canvas.moveTo(ox(x0), oy(y0));
        canvas.lineTo(ox(x1), oy(y1));
    };
    const auto penColor = [&](const QColor& color) {
        if (!forPrinter)
            canvas.setPenColor(color);
    };
    const QColor curveColor = forPrinter ? clBlack : clGreen;

    const std::optional<QRect> savedClip = canvas.clipRect();
    QRect area(ox(0), oy(0), width, height);
    if (savedClip)
        area = area.intersected(*savedClip);
    canvas.setClipRect(area);

    const int centreX = width / 2;
    const int labelY = RoundToInt(0.86 * height);
    const int unitY = RoundToInt(0.9 * height);

    canvas.setTransparentText(true);
    canvas.moveTo(ox(left), oy(top));
    canvas.lineTo(ox(left), oy(bottom));
    canvas.lineTo(ox(right), oy(bottom));
    canvas.textOut(ox(left / 2), oy(top), QStringLiteral("1"));
    canvas.textOut(ox(left / 2), oy(bottom), QStringLiteral("0"));

    canvas.setPenColor(clBlack);
    const TLiftTask& c = task;
    // With the equation's cut-offs the curve drops to 0 where its range ends.
    const bool cutOffs = c.Model1991 && c.CutOffs;
    switch (kind) {
    case LiftFactor::H:
    case LiftFactor::D: {
        const bool horizontal = kind == LiftFactor::H;
        const int flatEnd = horizontal ? xOf(c.HConst) : xOf(25.0);
        penColor(clYellow);
        line(left, top, flatEnd, top);
        const long long cutX = cutOffs
            ? xOf(horizontal ? Range1991.hMax : Range1991.dMax)
            : std::numeric_limits<long long>::max();
        // One pixel per column; the first column is past the axis, so no division by zero.
        for (long long x = std::max<long long>((long long)flatEnd + 1, left + 1); x <= right; ++x) {
            const double m = x > cutX ? 0.0
                : horizontal          ? double(c.HConst) * scale / double(x - left)
                                      : double(c.DConst) + double(c.DCoef) * scale / double(x - left);
            canvas.setPixel(ox(x), oy(yOf(m)), curveColor);
        }
        if (cutX <= right) {
            penColor(curveColor);
            const double atCut = horizontal ? double(c.HConst) / Range1991.hMax
                                            : double(c.DConst) + double(c.DCoef) / Range1991.dMax;
            line(int(cutX), yOf(atCut), int(cutX), bottom);
        }
        break;
    }
    case LiftFactor::V: {
        const int peakX = xOf(ReferenceHeight);
        penColor(clGreen);
        canvas.moveTo(ox(left), oy(yOf(c.VPlotLow)));
        canvas.lineTo(ox(peakX), oy(top));
        if (cutOffs) {
            const int cutX = xOf(Range1991.vMax);
            canvas.lineTo(ox(cutX), oy(yOf(VerticalMultiplier(Constants1991, Range1991.vMax))));
            canvas.lineTo(ox(cutX), oy(bottom));
            canvas.lineTo(ox(right), oy(bottom));
        } else {
            canvas.lineTo(ox(right), oy(yOf(c.VPlotHigh)));
        }
        break;
    }
    case LiftFactor::A:
        penColor(clGreen);
        line(left, top, right, yOf(0.712));
        break;
    default:
        break;
    }
    canvas.setPenColor(clBlack);

    const QString& unit = UnitLabel(kind);
    canvas.textOut(ox(centreX - canvas.textWidth(unit) / 2), oy(unitY), unit);
    const QString& maximum = MaximumLabel(kind);
    const int halfMax = canvas.textWidth(maximum) / 2;
    canvas.textOut(ox((long long)right - halfMax), oy(labelY), maximum);

    penColor(clBlue);
    canvas.setPenWidth(3);
    line(cursorX, top, cursorX, bottom);
    // Offset by half the maximum's width, as the maximum text is, not by its own width.
    canvas.textOut(ox((long long)cursorX - halfMax), oy(labelY), DisplayNumber(value, 4, 1));

    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.setClipRect(savedClip);
    return geometry;
}

TViewTab::TViewTab(TLiftTask& task, QWidget* parent)
    : PaintBox(parent)
    , m_task(task)
{
    setObjectName(QStringLiteral("ViewTab"));
}

void TViewTab::paint()
{
    // The area's texts are in the platform's default UI font, not in the panel's Arial.
    canvas().setFont(CanvasFontFrom(QApplication::font(), clBlack));
    m_geometry = DrawFactorCurve(canvas(), 0, 0, width(), height(), m_task, FactorKind, Value, false);
    // A repaint during a drag wiped the drag line: the drag goes on from the cursor just
    // drawn, or ends when that cursor is out of reach.
    if (m_dragging) {
        if (isBlue(m_geometry.CursorX, m_geometry.PlotTop))
            grabCursor(m_geometry.CursorX);
        else
            m_dragging = false;
    }
}

bool TViewTab::isBlue(int x, int y)
{
    return SameRgb(canvas().pixel(x, y), clBlue);
}

void TViewTab::drawDragLine(int x)
{
    canvas().moveTo(x, m_geometry.PlotTop);
    canvas().lineTo(x, m_geometry.PlotBottom);
}

void TViewTab::grabCursor(int x)
{
    m_geometry.CursorX = x;
    m_geometry.PrevCursorX = x;
    m_dragging = true;
    // Blue over the blue cursor gives black, yellow over black gives yellow.
    Canvas& c = canvas();
    c.setPenMode(PenMode::Xor);
    c.setPenColor(clBlue);
    c.setPenWidth(3);
    drawDragLine(m_geometry.PrevCursorX);
    c.setPenColor(clYellow);
    drawDragLine(m_geometry.CursorX);
}

bool TViewTab::event(QEvent* event)
{
    // A modal window, another active window, a focus change or a hidden panel take the mouse
    // away: the release of a drag would never arrive here.
    switch (event->type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::UngrabMouse:
        CancelDrag();
        break;
    default:
        break;
    }
    return PaintBox::event(event);
}

void TViewTab::endDrag()
{
    m_dragging = false;
    if (mouseGrabber() == this)
        releaseMouse();
    Canvas& c = canvas();
    c.setPenMode(PenMode::Copy);
    c.setPenColor(clBlack);
    c.setPenWidth(1);
}

void TViewTab::CancelDrag()
{
    if (!m_dragging)
        return;
    endDrag();
    refresh();
}

void TViewTab::ViewTabMouseDown(Qt::MouseButton button, Qt::MouseButtons held,
    Qt::KeyboardModifiers, int x, int y)
{
    // A press with no other button held means the drag's own release was lost.
    if (m_dragging && held == button)
        CancelDrag();
    if (!isBlue(x, y))
        return;
    // The scans stay inside the area: pixels outside it never read as blue.
    int runLeft = x;
    while (isBlue(runLeft - 1, y))
        --runLeft;
    int runRight = x;
    while (isBlue(runRight + 1, y))
        ++runRight;
    grabCursor((runLeft + runRight) / 2);
    // The drag's moves and release come here whatever Qt's implicit grab still remembers (a
    // button held through a dialog that a press opened leaves it on another widget).
    grabMouse();
}

void TViewTab::ViewTabMouseMove(Qt::MouseButton, Qt::MouseButtons held, Qt::KeyboardModifiers,
    int x, int)
{
    if (!m_dragging || !(held & Qt::LeftButton) || x <= m_geometry.PlotLeft
        || x >= m_geometry.PlotRight)
        return;
    m_geometry.PrevCursorX = m_geometry.CursorX;
    m_geometry.CursorX = x;
    Canvas& c = canvas();
    c.setPenMode(PenMode::Xor);
    c.setPenColor(clYellow);
    c.setPenWidth(3);
    drawDragLine(m_geometry.PrevCursorX);
    drawDragLine(m_geometry.CursorX);
}

void TViewTab::ViewTabMouseUp(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, int, int)
{
    if (!m_dragging)
        return;
    endDrag();
    storeValueAt(m_geometry.CursorX);
}

void TViewTab::storeValueAt(int x)
{
    // A drag begins only on a drawn cursor, so the plot is at least one pixel wide here.
    if (FactorKind && HasCurve(*FactorKind) && m_geometry.PlotRight > m_geometry.PlotLeft) {
        const double value = double(x - m_geometry.PlotLeft) * AxisOf(*FactorKind).maximum
            / double(m_geometry.PlotRight - m_geometry.PlotLeft);
        Value = RoundToFloat(value);
        m_task.*InputField(*FactorKind) = Value;
    }
    refresh();
    if (OnValueChanged)
        OnValueChanged();
}

void TViewTab::MoveCursorTo(int x)
{
    if (m_dragging || !FactorKind || !HasCurve(*FactorKind)
        || FirstCursorPlace() > LastCursorPlace())
        return;
    storeValueAt(std::clamp(x, FirstCursorPlace(), LastCursorPlace()));
}

void TViewTab::StepCursor(int pixels)
{
    // A cursor already at (or beyond) the end it is moved toward stays where it is.
    const int x = m_geometry.CursorX;
    if (pixels == 0 || (pixels < 0 ? x <= FirstCursorPlace() : x >= LastCursorPlace()))
        return;
    MoveCursorTo(x + pixels);
}

void TViewTab::mouseDown(Qt::MouseButton button, Qt::MouseButtons held,
    Qt::KeyboardModifiers modifiers, int x, int y)
{
    ViewTabMouseDown(button, held, modifiers, x, y);
    PaintBox::mouseDown(button, held, modifiers, x, y);
}

void TViewTab::mouseMove(Qt::MouseButton button, Qt::MouseButtons held,
    Qt::KeyboardModifiers modifiers, int x, int y)
{
    ViewTabMouseMove(button, held, modifiers, x, y);
    PaintBox::mouseMove(button, held, modifiers, x, y);
}

void TViewTab::mouseUp(Qt::MouseButton button, Qt::MouseButtons held,
    Qt::KeyboardModifiers modifiers, int x, int y)
{
    ViewTabMouseUp(button, held, modifiers, x, y);
    PaintBox::mouseUp(button, held, modifiers, x, y);
}

TFactorView::TFactorView(TLiftTask& task, QWidget* owner)
    : Panel(owner)
{
    setBorderWidth(2);
    setBevelInner(Bevel::Lowered);
    QFont panelFont = font();
    panelFont.setFamily(QStringLiteral("Arial"));
    setFont(panelFont);

    TitleStrip = new Panel(this);
    TitleStrip->setObjectName(QStringLiteral("TitleStrip"));
    TitleStrip->setFixedHeight(25);
    QFont titleFont = TitleStrip->font();
    titleFont.setPointSize(10);
    TitleStrip->setFont(titleFont);

    ViewTab = new TViewTab(task, this);
    columnLayout()->addWidget(TitleStrip);
    columnLayout()->addWidget(ViewTab, 1);
}

void TFactorView::SetTitle(const QString& title)
{
    TitleStrip->setCaption(title);
}

void TFactorView::SetFactorKind(LiftFactor kind)
{
    ViewTab->FactorKind = kind;
    ViewTab->refresh();
}

float TFactorView::GetValue() const
{
    return ViewTab->Value;
}

void TFactorView::SetValue(float value)
{
    ViewTab->Value = value;
    ViewTab->refresh();
}
