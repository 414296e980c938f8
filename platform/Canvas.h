#pragma once

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class CanvasTextCache;
class QFont;
class QImage;
class QPaintDevice;
class QPainter;

enum class PenMode { Copy, Xor };

// A font as a GDI canvas holds it: a size in points, or a character height in the device's
// pixels (whichever was set last), so a pixel-sized font keeps its pixel height on a printer.
struct CanvasFont {
    QString name;
    int pointSize = 8;
    int pixelHeight = 0; // > 0: the height wins over pointSize
    bool bold = false;
    QColor color { 0, 0, 0 };

    bool operator==(const CanvasFont&) const = default;
};

CanvasFont CanvasFontFrom(const QFont& font, const QColor& color);
QFont ToQFont(const CanvasFont& font);

// The drawing surface every area draws on: GDI's state model (pen, brush, font, background
// mode, current position) kept between calls, over a painter or a recorder. A drawing
// operation inherits the state it finds and leaves what it set.
class Canvas {
public:
    Canvas();
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setPenColor(const QColor& color) { m_penColor = color; }
    QColor penColor() const { return m_penColor; }
    void setPenWidth(int width) { m_penWidth = width; }
    int penWidth() const { return m_penWidth; }
    void setPenMode(PenMode mode) { m_penMode = mode; }
    PenMode penMode() const { return m_penMode; }

    void setBrushColor(const QColor& color) { m_brushColor = color; }
    QColor brushColor() const { return m_brushColor; }

    void setFont(const CanvasFont& font) { m_font = font; }
    const CanvasFont& font() const { return m_font; }
    void setFontName(const QString& name) { m_font.name = name; }
    QString fontName() const { return m_font.name; }
    // Size in points; reading it back from a pixel height converts at the device's dpi.
    void setFontSize(int points);
    int fontSize() const;
    void setFontHeight(int pixels);
    int fontHeight() const;
    void setFontBold(bool bold) { m_font.bold = bold; }
    void setFontColor(const QColor& color) { m_font.color = color; }
    QColor fontColor() const { return m_font.color; }

    // Transparent: texts are drawn without their background. Opaque (the default) fills the
    // text's cell with the brush colour first.
    void setTransparentText(bool transparent) { m_transparentText = transparent; }
    bool transparentText() const { return m_transparentText; }

    // Nothing is drawn outside the clip rectangle while one is set (an empty one hides all).
    void setClipRect(const std::optional<QRect>& rect) { m_clipRect = rect; }
    const std::optional<QRect>& clipRect() const { return m_clipRect; }

    void moveTo(int x, int y) { m_position = { x, y }; }
    // A line from the current position, end point excluded; the end becomes the position.
    void lineTo(int x, int y);
    QPoint penPos() const { return m_position; }

    // Text with its top-left corner at (x, y), in the font colour.
    virtual void textOut(int x, int y, const QString& text) = 0;
    virtual int textWidth(const QString& text) = 0;
    virtual int textHeight(const QString& text) = 0;
    // GDI Rectangle: covers [left, right) x [top, bottom), outline in the pen, inside in the
    // brush.
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    // Fills [left, right) x [top, bottom) with the brush, no outline.
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    virtual void setPixel(int x, int y, const QColor& color) = 0;
    // The colour at (x, y); an invalid colour outside the surface (never blue).
    virtual QColor pixel(int x, int y) const = 0;
    // Device resolution in dots per inch, for point sizes.
    virtual int dpi() const = 0;

protected:
    virtual void drawLine(QPoint from, QPoint to) = 0;

private:
    QColor m_penColor { 0, 0, 0 };
    int m_penWidth = 1;
    PenMode m_penMode = PenMode::Copy;
    QColor m_brushColor { 255, 255, 255 };
    CanvasFont m_font;
    bool m_transparentText = false;
    std::optional<QRect> m_clipRect;
    QPoint m_position;
};

// A canvas over a QPainter: on an image (a paint box's backing image) or on a printer page.
// On its own device it begins the painter when first needed and ends it on end(), so the
// device can be read or shown in between.
class PainterCanvas : public Canvas {
public:
    // Draws on the device with a painter of its own; when the device is an image, pixel()
    // reads it.
    explicit PainterCanvas(QPaintDevice* device = nullptr);
    // Draws through a painter that the caller owns and keeps active (a printer page).
    explicit PainterCanvas(QPainter* painter, int dpi);
    ~PainterCanvas() override;

    void setDevice(QPaintDevice* device);
    void end();

    // Where the canvas drew since the last call, in logical pixels: up to a few rectangles, or
    // everything (what the painter draws is not traced).
    struct DrawnArea {
        bool everything = false;
        int count = 0;
        std::array<QRect, 4> rects;
    };
    DrawnArea takeDrawnArea();

    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) override;
    int textHeight(const QString& text) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void setPixel(int x, int y, const QColor& color) override;
    QColor pixel(int x, int y) const override;
    int dpi() const override;

protected:
    void drawLine(QPoint from, QPoint to) override;

private:
    QPainter* painter();
    void applyPen(QPainter* painter) const;
    void drawLinePixels(QPainter* painter, QPoint from, QPoint to);
    // The image whose pixels the canvas writes itself, or nullptr where the painter must draw.
    QImage* writableImage() const;
    void fillDirect(QImage& image, const QRect& rect, const QColor& color, bool xorMode);
    bool drawAxisLineDirect(QPoint from, QPoint to);
    void noteDrawn(const QRect& rect);
    void noteDrawnByPainter() { m_drawn.everything = true; }

    QPaintDevice* m_device = nullptr;
    QImage* m_image = nullptr;
    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_borrowedPainter = nullptr;
    int m_borrowedDpi = 96;
    std::optional<QRect> m_appliedClip;
    std::unique_ptr<CanvasTextCache> m_text;
    // The font the painter holds, as a key of the text cache (nullptr: not known).
    const void* m_painterFont = nullptr;
    // Pens made once per colour and width: making a pen allocates.
    mutable QPen m_linePen;
    // Text pens, one per colour met (a canvas writes in a few), so that switching colours does
    // not make a pen each time; the oldest gives way once all are taken.
    const QPen& textPen(const QColor& color);
    std::array<QPen, 4> m_textPens;
    size_t m_textPenCount = 0;
    size_t m_nextTextPen = 0;
    DrawnArea m_drawn;
};
