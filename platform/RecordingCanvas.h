#pragma once

#include "Canvas.h"

#include <QString>

#include <optional>
#include <vector>

// A canvas that keeps the list of drawing calls, with the state in force at each, for tests
// of placement. Text metrics come from the font at the canvas's dpi, or from a fixed rule
// (every character the same width, one height) when one is set.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { Line, Text, Rectangle, FillRect, Pixel };

    struct Call {
        Kind kind;
        QPoint from; // line start, text or rectangle top-left, pixel
        QPoint to; // line end (excluded), rectangle bottom-right (excluded)
        QString text;
        QColor penColor;
        int penWidth = 1;
        PenMode penMode = PenMode::Copy;
        QColor brushColor;
        CanvasFont font;
        bool transparentText = false;
        QColor pixelColor;
        std::optional<QRect> clip;
    };

    explicit RecordingCanvas(int dpi = 96);

    void setFixedMetrics(int charWidth, int height);

    const std::vector<Call>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }
    // The calls of one kind, in order; the texts drawn, in order.
    std::vector<Call> callsOf(Kind kind) const;
    std::vector<QString> texts() const;
    // The first text call whose text is exactly `text`, or nullptr.
    const Call* findText(const QString& text) const;

    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) override;
    int textHeight(const QString& text) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void setPixel(int x, int y, const QColor& color) override;
    QColor pixel(int x, int y) const override;
    int dpi() const override { return m_dpi; }

protected:
    void drawLine(QPoint from, QPoint to) override;

private:
    Call stateCall(Kind kind) const;

    int m_dpi;
    int m_fixedCharWidth = 0;
    int m_fixedHeight = 0;
    std::vector<Call> m_calls;
};
