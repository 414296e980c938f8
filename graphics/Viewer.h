#pragma once

#include "platform/PaintBox.h"
#include "platform/Panel.h"

#include <cstdint>
#include <functional>

class Canvas;

// The drawing area of a curve panel.
class TViewTab : public PaintBox {
public:
    explicit TViewTab(QWidget* parent = nullptr);

    int32_t FactorKind = 0; // 1 horizontal, 2 vertical, 3 distance, 4 asymmetry
    float Value = 0; // cm (kinds 1 to 3) or degrees (kind 4)

    // Runs after a drag has stored a new value (the main window refreshes itself).
    std::function<void()> OnValueChanged;

protected:
    void paint() override;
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

// Draws one curve panel's content into the rectangle at (originX, originY).
void DrawFactorCurve(Canvas& canvas, int32_t originX, int32_t originY, int32_t width,
    int32_t height, int32_t kind, float value, bool forPrinter);
