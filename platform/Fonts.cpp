/*
 * Registers substitutes for font names and narrows a font so that given texts fit a width.
 * CondensedToFit() does this at once; CondenseToFitWhenShown() puts it off until the widget's
 * window is first shown, and asks room() for the width only then.
 */
#include "Fonts.h"

#include <QFont>
#include <QEvent>
#include <QFontMetricsF>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <utility>

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Arial"),
        QStringList { QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        QStringList { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
}

QFont CondensedToFit(const QFont& font, const QStringList& texts, int width)
{
    const auto widest = [&texts](const QFont& candidate) {
        // Laid out as a label lays out its text when it wraps, fractions included.
        const QFontMetricsF metrics(candidate);
        const QRectF room(0, 0, 1e6, 1e6);
        qreal result = 0;
        for (const QString& text : texts)
            result = std::max(result, metrics.boundingRect(room, 0, text).width());
        return result;
    };
    QFont result = font;
    const qreal natural = widest(font);
    // An empty list has width 0 and also returns here, so the division below has a positive
    // divisor.
    if (natural <= width || width <= 0)
        return result;
    // Stretch is a whole percentage and glyph advances round, so step down until it fits,
    // and never beyond a semi-condensed face.
    for (int stretch = int(100 * width / natural); stretch >= QFont::SemiCondensed; --stretch) {
        // With texts 100 wide and a room of 92, the tries run 92, 91 and so on down to 87, ending
        // at the first that fits.
        result.setStretch(stretch);
        if (widest(result) <= width)
            return result;
    }
    return result;
}

namespace {

// Watches the widget's window for its first show.
class CondenseOnFirstShow : public QObject {
public:
    CondenseOnFirstShow(QWidget* widget, const QStringList& texts, std::function<int()> room)
        : QObject(widget)
        , m_widget(widget)
        , m_texts(texts)
        , m_room(std::move(room))
    {
        // The window is looked up now, so the widget must already be inside the window it will be
        // shown in.
        widget->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            m_widget->setFont(CondensedToFit(m_widget->font(), m_texts, m_room()));
            // Deferred because this object's own filter is still running; its removal above keeps
            // later shows from condensing again.
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_widget;
    QStringList m_texts;
    std::function<int()> m_room;
};

} // namespace

void CondenseToFitWhenShown(QWidget* widget, const QStringList& texts, std::function<int()> room)
{
    // The widget is the filter's parent, so the filter is deleted with it even if the window is
    // never shown.
    new CondenseOnFirstShow(widget, texts, std::move(room));
}
