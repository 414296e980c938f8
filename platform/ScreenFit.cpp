#include "ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

QRect FirstPlacement(QSize wanted, const QRect& available)
{
    const QSize size = available.isEmpty() ? wanted : wanted.boundedTo(available.size());
    const QRect place(QPoint(0, 0), size);
    if (available.isEmpty())
        return place;
    return place.translated(available.center() - place.center());
}

namespace {

QSize FrameSize(QSize contents, const QMargins& frame)
{
    return contents.grownBy(frame);
}

// The contents' size that lets the frame fit the area.
QSize FittedSize(QSize wanted, const QMargins& frame, const QRect& available)
{
    if (available.isEmpty())
        return wanted;
    return FrameSize(wanted, frame).boundedTo(available.size()).shrunkBy(frame).expandedTo({ 1, 1 });
}

} // namespace

QRect FittedPlacement(QSize wanted, const QMargins& frame, const QRect& available)
{
    const QRect outer = FirstPlacement(FrameSize(wanted, frame), available);
    return outer.marginsRemoved(frame);
}

QRect BesidePlacement(
    QSize wanted, const QMargins& frame, const QRect& mainFrame, const QRect& available)
{
    if (available.isEmpty())
        return QRect(mainFrame.topRight() + QPoint(1, 0), wanted).translated(frame.left(), frame.top());
    const QSize size = FittedSize(wanted, frame, available);
    const QSize outer = FrameSize(size, frame);
    int x = mainFrame.right() + 1;
    if (x + outer.width() > available.right() + 1) {
        x = mainFrame.left() - outer.width();
        if (x < available.left())
            x = available.right() + 1 - outer.width(); // over the main window's right edge
    }
    x = std::max(x, available.left());
    const int y = std::clamp(mainFrame.top(), available.top(),
        std::max(available.top(), available.bottom() + 1 - outer.height()));
    return QRect(QPoint(x + frame.left(), y + frame.top()), size);
}

QMargins FrameMargins(const QWidget& window, const QWidget* like)
{
    const auto shown = [](const QWidget* w) -> std::optional<QMargins> {
        if (!w || !w->isVisible() || !w->windowHandle())
            return std::nullopt;
        return w->windowHandle()->frameMargins();
    };
    // A window just mapped may not have its frame yet: a shown one like it has.
    if (const auto own = shown(&window); own && !own->isNull())
        return *own;
    if (const auto other = shown(like ? like->window() : nullptr))
        return *other;
    // Before anything is shown: a title bar and borders of the size most window managers draw.
    return QMargins(4, 30, 4, 4);
}

bool FrameIsOnAScreen(const QRect& frame)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
        [&](const QScreen* s) { return s->availableGeometry().contains(frame); });
}

namespace {

// Fits the window again, once, when its real frame is known and the frame leaves the area.
class RefitWhenShown : public QObject {
public:
    RefitWhenShown(QWidget& window, QSize wanted, QSize placed, const QMargins& frame,
        const QWidget* beside)
        : QObject(&window)
        , m_wanted(wanted)
        , m_placed(placed)
        , m_frame(frame)
        , m_beside(const_cast<QWidget*>(beside))
    {
        setObjectName(QStringLiteral("RefitWhenShown"));
        if (window.isVisible())
            start(window);
        else
            window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            start(*window);
        }
        return false;
    }

private:
    void start(QWidget& window)
    {
        // The window system reports the frame a moment after the window is mapped.
        QPointer<QWidget> w(&window);
        QTimer::singleShot(0, this, [this, w] {
            if (w)
                refit(*w);
        });
        QTimer::singleShot(300, this, [this, w] {
            if (w)
                refit(*w);
        });
    }

    void refit(QWidget& window)
    {
        const QScreen* screen = m_beside ? m_beside->screen() : window.screen();
        if (!screen || !window.isVisible() || window.isMaximized() || window.isFullScreen())
            return;
        // A frame that fits stays, unless the guess of the frame shrank the window more than
        // the real one needs.
        const QMargins frame = FrameMargins(window, m_beside);
        const bool shrunk = window.size() != m_wanted && window.size() == m_placed && frame != m_frame;
        if (screen->availableGeometry().contains(window.frameGeometry()) && !shrunk)
            return;
        m_frame = frame;
        FitToScreen(window, m_wanted, m_beside);
        m_placed = window.size();
    }

    QSize m_wanted;
    QSize m_placed; // the size it was given, which a window given another one no longer has
    QMargins m_frame; // the frame the window was fitted with
    QPointer<QWidget> m_beside;
};

} // namespace

void FitToScreen(QWidget& window, QSize wanted, const QWidget* beside)
{
    const QWidget* main = beside ? beside->window() : nullptr;
    const QScreen* screen = main ? main->screen() : window.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QMargins frame = FrameMargins(window, main);
    const QRect place = main ? BesidePlacement(wanted, frame, main->frameGeometry(), available)
                             : FittedPlacement(wanted, frame, available);
    // Once per window: a refit itself does not ask for another.
    if (!window.findChild<QObject*>(QStringLiteral("RefitWhenShown"), Qt::FindDirectChildrenOnly))
        new RefitWhenShown(window, wanted, place.size(), frame, main);
    window.resize(place.size());
    if (screen)
        window.move(place.topLeft() - QPoint(frame.left(), frame.top()));
}

QWidget* ScrollableContents(QWidget& window)
{
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("ScrollableContents"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* contents = new QWidget(scroll);
    contents->setObjectName(QStringLiteral("Contents"));
    scroll->setWidget(contents);
    // The window's own background, not the scroll area's base.
    contents->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return contents;
}

namespace {

// Holds the panel on a page of its own, so that the panel moves in and out by a change of
// parent within the window: its place in the window's focus chain stays (taking a scroll
// area's widget would make it a window for a moment and move it to the chain's end). Shows
// and hides itself with the panel, which a tab switch shows and hides, and keeps the focused
// control in view also where the focus came by a click or a label's key (QScrollArea itself
// follows Tab only).
class PanelScrollArea : public QScrollArea {
public:
    explicit PanelScrollArea(QWidget* parent)
        : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("PanelScroll"));
        setFrameShape(QFrame::NoFrame);
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("PanelPage"));
        setWidget(page);
        // The panel covers the page; the page shows nothing of its own.
        page->setAutoFillBackground(false);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && isVisible() && widget()->isAncestorOf(now))
                showWhole(*now);
        });
    }

    QWidget* panel() const { return m_panel; }

    // The whole control with a margin (its focus frame, a neighbour a little taller) where the
    // view holds it, else its top left part.
    // (ensureWidgetVisible shows a text box's cursor only, which leaves most of a box out.)
    void showWhole(QWidget& control)
    {
        constexpr int Margin = 8;
        const QRect place(control.mapTo(widget(), QPoint(0, 0)), control.size());
        ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + Margin,
            place.height() / 2 + Margin);
    }

    // Takes the panel in or, given null, lets it go to `host`.
    void hold(QWidget* panel, QWidget& host)
    {
        QWidget* const moving = panel ? panel : m_panel.data();
        if (!moving)
            return;
        QWidget* focus = QApplication::focusWidget();
        if (focus && !moving->isAncestorOf(focus) && focus != moving)
            focus = nullptr;
        const bool shown = moving->isVisibleTo(moving->parentWidget());
        if (panel) {
            setVisible(shown);
            panel->setParent(widget());
            panel->move(0, 0);
            panel->installEventFilter(this);
        } else {
            m_panel->removeEventFilter(this);
            m_panel->setParent(&host);
            // Where the scroll area stood among the host's children.
            m_panel->stackUnder(this);
            hide();
        }
        m_panel = panel;
        moving->setVisible(shown);
        // A new parent takes the focus away.
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_panel) {
            if (event->type() == QEvent::ShowToParent)
                setVisible(true);
            else if (event->type() == QEvent::HideToParent)
                setVisible(false);
        }
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_panel;
};

} // namespace

QScrollArea* PlaceInRoom(QWidget& panel, QWidget& host, const QRect& room, QScrollArea* scroll)
{
    // The controls stand where they were placed; the panel needs their extent and the same
    // margin on the right and below as on the left.
    const QRect controls = panel.childrenRect();
    const QSize needed(controls.right() + 1 + controls.left(), controls.bottom() + 1 + controls.left());
    auto* area = static_cast<PanelScrollArea*>(scroll);
    const bool held = area && area->panel() == &panel;
    if (room.width() >= needed.width() && room.height() >= needed.height()) {
        if (held)
            area->hold(nullptr, host);
        panel.setGeometry(room);
        return scroll;
    }
    if (!area) {
        area = new PanelScrollArea(&host);
        area->hide();
        area->stackUnder(&panel);
    }
    if (!held)
        area->hold(&panel, host);
    area->setGeometry(room);
    // As large as the view where a side fits, less the bar the other side brings.
    const QSize view = area->maximumViewportSize();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    panel.resize(std::max(needed.width(), view.width() - (view.height() < needed.height() ? bar : 0)),
        std::max(needed.height(), view.height() - (view.width() < needed.width() ? bar : 0)));
    area->widget()->resize(panel.size());
    return area;
}
