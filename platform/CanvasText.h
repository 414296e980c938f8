#pragma once

#include "Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

// The fonts a canvas has drawn with on its device, each with its metrics and the texts laid out
// in it: a repaint draws the same few dozen texts in the same few fonts, so it finds every font
// and nearly every text ready. Cleared when the canvas moves to another device.
class CanvasTextCache {
public:
    struct Text {
        int width = 0;
        // The glyphs as the painter would place them for the text drawn with its baseline at
        // y = baseline; kept only where they are drawn (images).
        QList<QGlyphRun> runs;
        qreal baseline = 0;
    };

    struct Font {
        Font(const CanvasFont& key, const QFont& font, const QFontMetrics& metrics);
        CanvasFont key; // the colour is not part of it
        QFont font; // as the painter resolves it for its device
        QFontMetrics metrics;
        int ascent;
        int height;
        QHash<QString, Text> texts;
    };

    void clear() { m_fonts.clear(); }

    // The font for the canvas font on the painter's device. When the font is first met the
    // painter's font is set to it, and `painterSet` tells so.
    Font& font(const CanvasFont& key, QPainter& painter, bool& painterSet);

    // The text's width, and its glyphs when `withGlyphs` (laid out once, then kept).
    const Text& text(Font& font, const QString& text, QPaintDevice* device, bool withGlyphs);

private:
    std::vector<std::unique_ptr<Font>> m_fonts;
};
