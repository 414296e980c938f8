/*
 * Keeps resolved fonts and laid-out texts so that repeated drawing need not measure a string
 * again. A caller first gets a Font for its key, then passes it to text(), which fills that font's
 * own table on demand. A Font keeps its address until clear(), but a returned Text holds only
 * until the next text() call on that font, which may rehash or empty the table.
 */
#include "CanvasText.h"

#include <QPainter>
#include <QTextLayout>

namespace {

// Numbers change from drawing to drawing; beyond this many texts a font starts afresh.
constexpr qsizetype MaxTextsPerFont = 512;

bool SameFont(const CanvasFont& a, const CanvasFont& b)
{
    return a.pixelHeight == b.pixelHeight && a.pointSize == b.pointSize && a.bold == b.bold
        && a.name == b.name;
}

} // namespace

CanvasTextCache::Font::Font(const CanvasFont& key, const QFont& font, const QFontMetrics& metrics)
    : key(key)
    , font(font)
    , metrics(metrics)
    , ascent(metrics.ascent())
    , height(metrics.height())
{
}

CanvasTextCache::Font& CanvasTextCache::font(
    const CanvasFont& key, QPainter& painter, bool& painterSet)
{
    painterSet = false;
    for (const auto& font : m_fonts)
        if (SameFont(font->key, key))
            return *font;
    // Font and metrics are read back from the painter, so they match its device; on a hit above,
    // the painter's font is left as it was.
    painter.setFont(ToQFont(key));
    painterSet = true;
    m_fonts.push_back(std::make_unique<Font>(key, painter.font(), painter.fontMetrics()));
    return *m_fonts.back();
}

const CanvasTextCache::Text& CanvasTextCache::text(
    Font& font, const QString& text, QPaintDevice* device, bool withGlyphs)
{
    auto found = font.texts.find(text);
    // An entry made for its width alone has no runs, so a request for glyphs lays the text out and
    // replaces it; an empty text has none to make.
    if (found != font.texts.end() && (!withGlyphs || !found->runs.isEmpty() || text.isEmpty()))
        return *found;
    if (font.texts.size() >= MaxTextsPerFont)
        font.texts.clear();
    Text entry;
    entry.width = font.metrics.horizontalAdvance(text);
    if (withGlyphs && !text.isEmpty()) {
        // One line, left to right, never wrapped: the layout the painter makes of a text
        // drawn at a point.
        QTextLayout layout(text, font.font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setPosition(QPointF(0, 0));
        layout.endLayout();
        if (line.isValid()) {
            entry.baseline = line.ascent();
            entry.runs = layout.glyphRuns();
        }
    }
    return *font.texts.insert(text, std::move(entry));
}
