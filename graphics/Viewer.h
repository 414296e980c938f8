#pragma once

#include "model/LiftTask.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

class Canvas;

// The plot of a curve drawing, relative to its origin, and the drag line.
struct TPlotGeometry {
    int32_t PlotLeft = 0; // x of the vertical axis
    int32_t PlotRight = 0; // x of the right end of the horizontal axis
    int32_t PlotTop = 0; // y of multiplier 1
    int32_t PlotBottom = 0; // y of multiplier 0 (the horizontal axis)
    int32_t CursorX = 0; // the cursor as last drawn, or the drag line's current x
    int32_t PrevCursorX = 0; // the drag line before the last drag step
};

// The axis of each curve, H, V, D or A. Axes are always cm / degrees.
struct CurveAxis {
    float maximum;
    std::string_view unit;
    std::string_view maximumLabel;
};
inline constexpr std::array<CurveAxis, 4> CurveAxes { { { 80.0f, "cm", "80" },
    { 200.0f, "cm", "200" }, { 130.0f, "cm", "130" }, { 90.0f, "deg", "90" } } };

// H, V, D and A have a curve; F and C do not.
inline bool HasCurve(LiftFactor factor)
{
    return factor == LiftFactor::H || factor == LiftFactor::V || factor == LiftFactor::D
        || factor == LiftFactor::A;
}
inline const CurveAxis& AxisOf(LiftFactor factor) { return CurveAxes[size_t(factor)]; }

// The drawing area of a curve panel. Its cursor is dragged with the mouse: a press on the
// blue cursor grabs it, moves with the left button held slide an XOR line inside the plot, and
// the release stores the value under the line in Value and in the task's input. The curve is
// drawn from the task it is handed, which the owner keeps computed.
class TViewTab : public PaintBox {
public:
    explicit TViewTab(TLiftTask& task, QWidget* parent = nullptr);

    std::optional<LiftFactor> FactorKind; // H, V, D or A; none draws no curve
    float Value = 0; // cm (H, V, D) or degrees (A)

    // Runs after a drag has stored a new value (the main window refreshes itself).
    std::function<void()> OnValueChanged;

    void ViewTabMouseDown(Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers modifiers, int x, int y);
    void ViewTabMouseMove(Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers modifiers, int x, int y);
    void ViewTabMouseUp(Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers modifiers, int x, int y);

    // The places a drag line can be moved to: strictly inside the plot as last drawn.
    int FirstCursorPlace() const { return m_geometry.PlotLeft + 1; }
    int LastCursorPlace() const { return m_geometry.PlotRight - 1; }
    // The keyboard's cursor moves: the value at x, kept to those places, is stored exactly as
    // the release of a drag there stores it. A step from a cursor at or beyond the end it
    // goes toward does nothing; nothing moves during a drag.
    void MoveCursorTo(int x);
    void StepCursor(int pixels);

    bool dragging() const { return m_dragging; }
    // Ends a drag whose release will not arrive, storing nothing, and repaints the area.
    void CancelDrag();
    // The geometry of this area's own last drawing and its drag line.
    const TPlotGeometry& plotGeometry() const { return m_geometry; }
    const TLiftTask& task() const { return m_task; }

protected:
    bool event(QEvent* event) override;
    void paint() override;
    void mouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers,
        int x, int y) override;
    void mouseMove(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers,
        int x, int y) override;
    void mouseUp(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers,
        int x, int y) override;

private:
    bool isBlue(int x, int y);
    void drawDragLine(int x);
    void grabCursor(int x);
    // Leaves the drag state with the pen back to copy mode, black, one pixel wide.
    void endDrag();
    void storeValueAt(int x);

    TLiftTask& m_task;
    TPlotGeometry m_geometry;
    bool m_dragging = false;
};

// A framed panel with a title strip and a drawing area that plots one multiplier curve.
class TFactorView : public Panel {
public:
    explicit TFactorView(TLiftTask& task, QWidget* owner = nullptr);

    void SetTitle(const QString& title);
    void SetFactorKind(LiftFactor kind);
    float GetValue() const;
    void SetValue(float value);

    Panel* TitleStrip = nullptr;
    TViewTab* ViewTab = nullptr;
};

// Draws one curve panel's content for a computed task into the rectangle at (originX, originY)
// and gives its geometry, without the origin. Nothing is drawn outside the rectangle; no kind,
// or F and C, draws nothing.
TPlotGeometry DrawFactorCurve(Canvas& canvas, int32_t originX, int32_t originY, int32_t width,
    int32_t height, const TLiftTask& task, std::optional<LiftFactor> kind, float value,
    bool forPrinter);
