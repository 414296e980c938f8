#pragma once

#include "Canvas.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

// A windowless-style drawing area: it owns a persistent opaque backing image and one canvas on
// it for its whole life. Refreshing renders into the image (cleared to the box's colour, then
// paint()); paintEvent only blits. Mouse handlers draw straight into the image. Coordinates are
// logical pixels; the image carries the screen's exact device pixel ratio (1.25, 1.5, 2), so
// the box stays sharp at any scale, and is drawn again when the window moves to a screen with
// another ratio.
class PaintBox : public QWidget {
public:
    using PaintHandler = std::function<void(PaintBox&)>;
    using MouseHandler = std::function<void(
        Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers, int x, int y)>;

    explicit PaintBox(QWidget* parent = nullptr);

    Canvas& canvas() { return m_canvas; }
    const QImage& image() const { return m_image; }

    // The background colour, cleared before every render and given to the brush before the
    // paint handler runs. Defaults to the button face.
    void setColor(const QColor& color) { m_color = color; }
    QColor color() const { return m_color; }

    // Renders at once when the box is visible; a hidden box renders when it is next shown.
    void refresh();

    PaintHandler onPaint;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

protected:
    // The box's own painting. The default prepares the canvas as the platform's paint box does
    // (font from the widget, brush in the box's colour) and runs onPaint.
    virtual void paint();
    virtual void mouseDown(Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void mouseMove(Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void mouseUp(Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers modifiers, int x, int y);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void render();
    bool ensureImage();
    // Copies the image's pixels in `region` straight into the window's raster backing store
    // that Qt is painting the box into: a painter would take the opaque image as a plain copy
    // anyway, and beginning one costs more than the two thin strips of a drag step. False where
    // a painter must draw (another device or format, a scale, a painter shared by render()).
    bool blitToBackingStore(const QRegion& region);
    void finishDrawing();

    QImage m_image;
    QRegion m_wholeBox;
    PainterCanvas m_canvas;
    QColor m_color;
    bool m_dirty = true;
};
