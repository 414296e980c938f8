#pragma once

#include "platform/PaintBox.h"
#include "platform/Panel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

class Canvas;

// The plot of the curve drawn last, relative to its drawing's origin, and the drag line.
struct TPlotGeometry {
    int32_t PlotLeft = 0; // x of the vertical axis
    int32_t PlotRight = 0; // x of the right end of the horizontal axis
    int32_t PlotTop = 0; // y of multiplier 1
    int32_t PlotBottom = 0; // y of multiplier 0 (the horizontal axis)
    int32_t CursorX = 0; // the cursor as last drawn, or the drag line's current x
    int32_t PrevCursorX = 0; // the drag line before the last drag step
};

// Written by every curve drawing, on screen and on paper.
extern TPlotGeometry PlotGeometry;

// Axis tables indexed by FactorKind, 1 to 4 (entry 0 is unused). Axes are always cm / degrees.
inline constexpr std::array<float, 5> AxisMaximum { 0.0f, 80.0f, 200.0f, 130.0f, 90.0f };
inline constexpr std::array<std::string_view, 5> AxisUnitLabels { "", "cm", "cm", "cm", "deg" };
inline constexpr std::array<std::string_view, 5> AxisMaximumLabels { "", "80", "200", "130",
    "90" };

inline bool IsFactorKind(int32_t kind)
{
    return kind >= 1 && kind <= 4;
}

// The drawing area of a curve panel. Its cursor is dragged with the mouse: a press on the
// blue cursor grabs it, moves with the left button held slide an XOR line inside the plot, and
// the release stores the value under the line in Value and in LiftTask.
class TViewTab : public PaintBox {
public:
    explicit TViewTab(QWidget* parent = nullptr);

    int32_t FactorKind = 0; // 1 horizontal, 2 vertical, 3 distance, 4 asymmetry
    float Value = 0; // cm (kinds 1 to 3) or degrees (kind 4)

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
    // The geometry of this area's own last drawing and its drag line; a drag uses this, never
    // the geometry another panel or the printed sheet left in PlotGeometry.
    const TPlotGeometry& plotGeometry() const { return m_geometry; }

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
    void publishDragLine();
    void storeValueAt(int x);

    TPlotGeometry m_geometry;
    bool m_dragging = false;
};

// A framed panel with a title strip and a drawing area that plots one multiplier curve.
class TFactorView : public Panel {
public:
    explicit TFactorView(QWidget* owner = nullptr);

    void SetTitle(const QString& title);
    void SetFactorKind(int32_t kind);
    float GetValue() const;
    void SetValue(float value);

    Panel* TitleStrip = nullptr;
    TViewTab* ViewTab = nullptr;
};

// Draws one curve panel's content into the rectangle at (originX, originY) and records its
// geometry, without the origin, in PlotGeometry. Nothing is drawn outside the rectangle; a
// kind other than 1 to 4 draws nothing.
void DrawFactorCurve(Canvas& canvas, int32_t originX, int32_t originY, int32_t width,
    int32_t height, int32_t kind, float value, bool forPrinter);
