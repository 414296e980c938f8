// A seeded monkey: a stream of real input events (QTest mouse events through the window, keys to
// the focus widget, resizes, tab switches, menu commands) over every widget of every tab and
// dialog, with the program's invariants checked after every event. A failing seed is shrunk to
// its shortest reproduction. ARVEN_MONKEY_SEEDS ("1,5,9" or "1-4") and ARVEN_MONKEY_EVENTS set
// the run; scripts/monkey.sh SEED EVENTS runs a long one.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "forms/ProgramDialogs.h"
#include "forms/CFfrm.h"
#include "forms/Fregfrm.h"
#include "forms/loadfrm.h"
#include "graphics/Areas.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"
#include "platform/MessageBox.h"
#include "platform/PaintBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ARVEN_CHECK_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARVEN_CHECK_LEAKS 1
#endif
#endif
#ifdef ARVEN_CHECK_LEAKS
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>
#endif

namespace {

struct MonkeyEvent {
    enum Kind { Click, Press, Move, Release, Key, Type, Resize, Tab, Action, Answer };
    Kind kind = Click;
    uint32_t pick = 0; // chooses among what is there when the event runs
    double fx = 0.5; // where inside the chosen widget, 0 to 1
    double fy = 0.5;
    bool aimed = false; // at a cursor, a third of the load panel, the summary's title line
    Qt::MouseButton button = Qt::LeftButton;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QSize size;
};

const char* const KindNames[] = { "click", "press", "move", "release", "key", "type", "resize",
    "tab", "menu command", "answer" };

struct KeyChoice {
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Quit (Ctrl+Q) is left out: it would end the run.
const KeyChoice Keys[] = { { Qt::Key_Tab, {} }, { Qt::Key_Backtab, Qt::ShiftModifier },
    { Qt::Key_Return, {} }, { Qt::Key_Enter, {} }, { Qt::Key_Escape, {} }, { Qt::Key_Space, {} },
    { Qt::Key_Up, {} }, { Qt::Key_Down, {} }, { Qt::Key_Left, {} }, { Qt::Key_Right, {} },
    { Qt::Key_Home, {} }, { Qt::Key_End, {} }, { Qt::Key_PageDown, {} }, { Qt::Key_Delete, {} },
    { Qt::Key_Backspace, {} }, { Qt::Key_A, Qt::ControlModifier },
    { Qt::Key_P, Qt::ControlModifier }, { Qt::Key_Tab, Qt::ControlModifier },
    { Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier }, { Qt::Key_F1, {} },
    { Qt::Key_F9, {} }, { Qt::Key_J, Qt::ControlModifier }, { Qt::Key_N, Qt::ControlModifier },
    { Qt::Key_O, Qt::ControlModifier }, { Qt::Key_S, Qt::ControlModifier },
    { Qt::Key_F, Qt::AltModifier }, { Qt::Key_Z, Qt::ControlModifier } };

QString TypedText(std::mt19937& rng)
{
    static const char* const Texts[] = { "1e-320", "1e39", "-1e39", "3.4028236e38", "1e400", "-0",
        "0", "nan", "inf", "-inf", "NaN", "1,5", "2,5e1", "25 ", " 25", "", "  ", ".", "e5", "-",
        "+", "abc", "25cm", "1.5.2", "1e", "-12.5", "100", "0.0001", "75", "9", ">15", "<= 8",
        "Fair", "poor", "\t", "-999999999" };
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
    case 0: {
        // A number anywhere from 1e-320 to 1e39, either sign.
        const double exponent = std::uniform_real_distribution<double>(-320, 39)(rng);
        const double value = std::pow(10.0, exponent) * (rng() % 3 == 0 ? -1 : 1);
        return QString::number(value, rng() % 2 ? 'g' : 'f', int(rng() % 12));
    }
    case 1:
        // A long string.
        return QString(int(50 + rng() % 400), QLatin1Char("9.e-a,"[rng() % 6]));
    default:
        return QString::fromLatin1(Texts[rng() % std::size(Texts)]);
    }
}

QSize RandomSize(std::mt19937& rng)
{
    switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
    case 0:
        return { int(rng() % 3), int(rng() % 3) };
    case 1:
        return { int(rng() % 300), int(rng() % 300) };
    case 2:
        return { 3840, 2160 };
    default:
        return { int(300 + rng() % 1300), int(200 + rng() % 1000) };
    }
}

MonkeyEvent RandomEvent(std::mt19937& rng, MonkeyEvent::Kind kind)
{
    MonkeyEvent e;
    e.kind = kind;
    e.pick = rng();
    e.fx = std::uniform_real_distribution<double>(0, 1)(rng);
    e.fy = std::uniform_real_distribution<double>(0, 1)(rng);
    e.aimed = rng() % 2 == 0;
    e.button = rng() % 8 == 0 ? Qt::RightButton : Qt::LeftButton;
    const KeyChoice& key = Keys[rng() % std::size(Keys)];
    e.key = key.key;
    e.modifiers = key.modifiers;
    if (kind == MonkeyEvent::Type)
        e.text = TypedText(rng);
    if (kind == MonkeyEvent::Resize)
        e.size = RandomSize(rng);
    return e;
}

std::vector<MonkeyEvent> GenerateEvents(uint32_t seed, int count)
{
    std::mt19937 rng(seed);
    std::vector<MonkeyEvent> events;
    // Click, press (only within drags), move, release, key, type, resize, tab, menu command,
    // answer, and a whole drag.
    const std::discrete_distribution<int> kinds { 22, 0, 4, 4, 12, 12, 3, 9, 4, 10, 12 };
    while (int(events.size()) < count) {
        const int kind = std::discrete_distribution<int>(kinds)(rng);
        if (kind == 10) {
            // A drag: a press, a few moves, and usually a release, sometimes interrupted.
            MonkeyEvent press = RandomEvent(rng, MonkeyEvent::Press);
            press.aimed = true;
            press.button = Qt::LeftButton;
            events.push_back(press);
            const int moves = 1 + int(rng() % 5);
            for (int i = 0; i < moves; ++i) {
                MonkeyEvent move = RandomEvent(rng, MonkeyEvent::Move);
                move.pick = press.pick;
                move.aimed = true;
                move.fx = std::clamp(
                    press.fx + std::normal_distribution<double>(0, 0.3)(rng), -0.2, 1.2);
                events.push_back(move);
            }
            if (rng() % 6 == 0)
                events.push_back(RandomEvent(rng, MonkeyEvent::Kind(rng() % 10)));
            MonkeyEvent release = RandomEvent(rng, MonkeyEvent::Release);
            release.button = Qt::LeftButton;
            release.pick = press.pick;
            release.aimed = true;
            release.fx = events.back().fx;
            events.push_back(release);
        } else {
            events.push_back(RandomEvent(rng, MonkeyEvent::Kind(kind)));
        }
    }
    events.resize(size_t(count));
    return events;
}

bool Verbose()
{
    static const bool verbose = qEnvironmentVariableIntValue("ARVEN_MONKEY_VERBOSE") > 0;
    return verbose;
}

QtMessageHandler PreviousHandler = nullptr;

// QTest says so for every event aimed past a window's edge, which the monkey does on purpose.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("occurs outside target window"))
        || text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (PreviousHandler)
        PreviousHandler(type, context, text);
}

// Dialogs of the platform (files, printers, fonts, colours): the watchdog rejects them at once,
// so the monkey never writes files or prints.
bool IsForeignDialog(QWidget* w)
{
    return qobject_cast<QFileDialog*>(w) || qobject_cast<QPrintDialog*>(w)
        || qobject_cast<QPrintPreviewDialog*>(w) || qobject_cast<QPageSetupDialog*>(w)
        || qobject_cast<QColorDialog*>(w) || qobject_cast<QFontDialog*>(w);
}

QString Describe(const QWidget* w)
{
    QString path;
    for (; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty()) {
            path = w->objectName() + (path.isEmpty() ? QString() : QStringLiteral("/") + path);
            if (w->isWindow())
                break;
        }
    }
    return path.isEmpty() ? QStringLiteral("(unnamed)") : path;
}

// The image a paint box would hold after a fresh render of the current record.
QImage FreshPaint(TForm1& form, PaintBox* box)
{
    const QSize size = box->image().size();
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(box->image().devicePixelRatio());
    image.setDotsPerMeterX(box->image().dotsPerMeterX());
    image.setDotsPerMeterY(box->image().dotsPerMeterY());
    image.fill(box->color());
    {
        // Drawn from the window's record, for the screen: an area drawn with the printed
        // sheet's offsets or colours differs.
        const TLiftTask& task = form.LiftTask;
        constexpr bool printMode = false;
        PainterCanvas canvas(&image);
        canvas.setBrushColor(box->color());
        const int w = box->width();
        const int h = box->height();
        if (auto* tab = dynamic_cast<TViewTab*>(box)) {
            const std::optional<LiftFactor> kind = tab->FactorKind;
            canvas.setFont(CanvasFontFrom(QApplication::font(), clBlack));
            DrawFactorCurve(canvas, 0, 0, w, h, task, kind,
                kind && HasCurve(*kind) ? task.*InputField(*kind) : 0.0f, printMode);
        } else {
            canvas.setFont(CanvasFontFrom(box->font(), clBlack));
            if (box == form.pbFreq)
                DrawLoadPanel(canvas, 0, 0, w, h, task, printMode);
            else if (box == form.pbSumm)
                DrawSummary(canvas, 3, 5, w, h, task, printMode);
            else if (box == form.pbHist)
                DrawLimitChart(canvas, 0, 0, w, h, task, printMode);
        }
    }
    return image;
}

struct Outcome {
    bool failed = false;
    size_t failedAt = 0; // the event after which a check failed
    std::string failure;
    std::vector<std::string> steps; // what each event did, as run
    int viewChecks = 0; // areas compared with a fresh paint
    std::string leakReport; // LeakSanitizer's, where the run leaked
};

// One run of an event list from a freshly started program.
class MonkeyRun : public QObject {
public:
    explicit MonkeyRun(const std::vector<MonkeyEvent>& events)
        : m_events(events)
    {
    }

    Outcome run()
    {
        ResetGlobals();
        m_form = StartMainWindow();
        // The load panel's dialogs on the window's task, as the program entry makes them.
        std::optional<ProgramDialogs> dialogs;
        dialogs.emplace(m_form->LiftTask);
        qApp->installEventFilter(this);

        scheduleStep();
        m_loop.exec();

        qApp->removeEventFilter(this);
        releaseHeldButtons();
        // The dialogs go before the window whose task they edit; their globals are cleared.
        dialogs.reset();
        m_form.reset();
        Form1 = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_outcome;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A layout that never settles starves the event loop: the run stops with the widget.
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::LayoutRequest)
            && ++m_geometryChanges == GeometryChangesPerEvent && !m_finished) {
            auto* w = qobject_cast<QWidget*>(watched);
            fail(m_next > 0 ? m_next - 1 : 0,
                "the geometry of " + (w ? Describe(w) : watched->objectName()).toStdString()
                    + " keeps changing: the layout never settles");
            finish();
        }
        // A window that opens while an event is being delivered (a modal dialog, a menu) may
        // hold that event in its own loop: the next events run inside it.
        if (event->type() == QEvent::Show && m_performing) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isWindow() && (w->isModal() || w->windowType() == Qt::Popup))
                scheduleStep();
        }
        return false;
    }

private:
    void scheduleStep()
    {
        if (m_stepPending)
            return;
        m_stepPending = true;
        QTimer::singleShot(0, this, [this] { step(); });
    }

    void step()
    {
        m_stepPending = false;
        if (m_finished)
            return;
        if (m_outcome.failed || m_next >= m_events.size()) {
            finish();
            return;
        }
        const size_t index = m_next++;
        m_geometryChanges = 0;
        watchdog();
        m_performing = true;
        ++m_depth;
        note(index, perform(m_events[index], index));
        --m_depth;
        m_performing = m_depth > 0;
        if (Verbose())
            std::printf("monkey step %zu: %s\n", index + 1, m_outcome.steps[index].c_str());
        if (!m_outcome.failed)
            check(index);
        scheduleStep();
    }

    // Closes what is left open and ends the run once every nested loop has returned.
    void finish()
    {
        m_finished = true;
        for (int i = 0; i < 20; ++i) {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            } else if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            } else {
                break;
            }
        }
        m_loop.quit();
    }

    // Answers dialogs the monkey must not drive, and any window left open too long.
    void watchdog()
    {
        QWidget* top = QApplication::activePopupWidget();
        if (!top)
            top = QApplication::activeModalWidget();
        if (!top)
            return;
        const int age = ++m_openFor[top];
        const bool foreign = IsForeignDialog(top);
        if (!foreign && age < (QApplication::activePopupWidget() ? 6 : 25))
            return;
        if (auto* dialog = qobject_cast<QDialog*>(top))
            dialog->reject();
        else
            top->close();
        m_openFor.erase(top);
    }

    QWidget* topWindow() const
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        return m_form.get();
    }

    std::vector<QWidget*> candidates(QWidget* top) const
    {
        std::vector<QWidget*> result { top };
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->isVisible() && w->width() > 0 && w->height() > 0 && !w->isWindow())
                result.push_back(w);
        return result;
    }

    // The widget and the point an event aims at.
    std::pair<QWidget*, QPoint> target(const MonkeyEvent& e)
    {
        QWidget* top = topWindow();
        if (e.aimed && top == m_form.get()) {
            std::vector<std::pair<QWidget*, QPoint>> aims;
            for (TFactorView* view : { m_form->HorizontalView, m_form->VerticalView,
                     m_form->DistanceView, m_form->AsymmetryView }) {
                TViewTab* tab = view->ViewTab;
                if (!tab->isVisible() || tab->width() <= 0)
                    continue;
                const TPlotGeometry& g = tab->plotGeometry();
                const int x = e.kind == MonkeyEvent::Press
                    ? g.CursorX
                    : int(g.PlotLeft + e.fx * (g.PlotRight - g.PlotLeft));
                aims.push_back(
                    { tab, QPoint(x, int(g.PlotTop + e.fy * (g.PlotBottom - g.PlotTop))) });
            }
            if (m_form->pbFreq->isVisible()) {
                const int h = m_form->pbFreq->height();
                const int third = int(e.pick % 3);
                aims.push_back({ m_form->pbFreq,
                    QPoint(int(e.fx * m_form->pbFreq->width()), int((third + e.fy) * h / 3)) });
            }
            if (m_form->pbSumm->isVisible())
                aims.push_back({ m_form->pbSumm,
                    QPoint(int(e.fx * m_form->pbSumm->width()),
                        int(e.fy * m_form->clientArea()->height() / 15)) });
            if (!aims.empty())
                return aims[e.pick % aims.size()];
        }
        const std::vector<QWidget*> all = candidates(top);
        QWidget* w = all[e.pick % all.size()];
        return { w, QPoint(int(e.fx * w->width()), int(e.fy * w->height())) };
    }

    // What an event did, kept in its place: events that run inside a dialog's loop finish
    // before the one that opened it.
    void note(size_t index, const std::string& text)
    {
        if (m_outcome.steps.size() <= index)
            m_outcome.steps.resize(index + 1);
        m_outcome.steps[index] = text;
    }

    std::string perform(const MonkeyEvent& e, size_t index)
    {
        std::ostringstream what;
        what << KindNames[e.kind];
        const auto announce = [&] { note(index, what.str()); };
        QWidget* top = topWindow();
        switch (e.kind) {
        case MonkeyEvent::Click:
        case MonkeyEvent::Press:
        case MonkeyEvent::Move:
        case MonkeyEvent::Release: {
            auto [w, p] = target(e);
            QWindow* window = w->window()->windowHandle();
            if (!window)
                return what.str() + " (no window)";
            const QPoint at = w->mapTo(w->window(), p);
            what << (e.button == Qt::RightButton ? " right" : " left") << " at (" << p.x() << ", "
                 << p.y() << ") of " << Describe(w).toStdString();
            if (e.kind == MonkeyEvent::Move) {
                announce();
                QTest::mouseMove(window, at);
            } else if (e.kind == MonkeyEvent::Release) {
                if (!(m_held & e.button))
                    return what.str() + " (not held)";
                m_held &= ~e.button;
                announce();
                QTest::mouseRelease(window, e.button, {}, at);
            } else {
                if (m_held & e.button)
                    return what.str() + " (already held)";
                m_held |= e.button;
                announce();
                QTest::mousePress(window, e.button, {}, at);
                if (e.kind == MonkeyEvent::Click && (m_held & e.button)) {
                    m_held &= ~e.button;
                    // The press may have opened a window of its own; the release goes where
                    // the mouse is.
                    if (QWindow* now = topWindow()->windowHandle())
                        QTest::mouseRelease(now, e.button, {}, now == window ? at : QPoint(1, 1));
                }
            }
            break;
        }
        case MonkeyEvent::Key:
        case MonkeyEvent::Type: {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->window() != top)
                focus = top;
            what << " "
                 << (e.kind == MonkeyEvent::Key
                            ? QKeySequence(e.key | e.modifiers).toString().toStdString()
                            : "\"" + e.text.left(40).toStdString() + "\"")
                 << " into " << Describe(focus).toStdString();
            announce();
            if (e.kind == MonkeyEvent::Key)
                QTest::keyClick(focus, Qt::Key(e.key), e.modifiers);
            else
                QTest::keyClicks(focus, e.text);
            break;
        }
        case MonkeyEvent::Resize:
            what << " to " << e.size.width() << " x " << e.size.height();
            announce();
            m_form->resize(e.size);
            QCoreApplication::processEvents();
            break;
        case MonkeyEvent::Tab: {
            if (top != m_form.get())
                return what.str() + " (a dialog is open)";
            const int index = int(e.pick % uint32_t(std::max(1, m_form->TC->count())));
            const QRect r = m_form->TC->tabRect(index);
            what << " " << index;
            if (r.isEmpty() || !m_form->TC->isVisible())
                return what.str() + " (tab bar hidden)";
            if (m_held & Qt::LeftButton)
                return what.str() + " (already held)";
            m_held |= Qt::LeftButton;
            announce();
            QTest::mousePress(m_form->windowHandle(), Qt::LeftButton, {},
                m_form->TC->mapTo(m_form.get(), r.center()));
            m_held &= ~Qt::LeftButton;
            announce();
            QTest::mouseRelease(m_form->windowHandle(), Qt::LeftButton, {},
                m_form->TC->mapTo(m_form.get(), r.center()));
            break;
        }
        case MonkeyEvent::Action: {
            if (top != m_form.get())
                return what.str() + " (a dialog is open)";
            std::vector<QAction*> actions;
            std::vector<QMenu*> menus;
            for (QAction* a : m_form->menuBar()->actions())
                if (a->menu())
                    menus.push_back(a->menu());
            for (size_t i = 0; i < menus.size(); ++i)
                for (QAction* a : menus[i]->actions()) {
                    if (a->menu())
                        menus.push_back(a->menu());
                    else if (!a->isSeparator() && a != m_form->Exit1)
                        actions.push_back(a);
                }
            if (actions.empty())
                return what.str() + " (none)";
            QAction* action = actions[e.pick % actions.size()];
            what << " \"" << action->text().toStdString() << "\"";
            announce();
            if (action->isEnabled())
                action->trigger();
            break;
        }
        case MonkeyEvent::Answer: {
            if (top == m_form.get())
                return what.str() + " (nothing to answer)";
            std::vector<QAbstractButton*> buttons;
            for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled())
                    buttons.push_back(b);
            if (buttons.empty() || e.pick % 4 == 0) {
                const bool accept = e.pick % 8 < 4;
                what << (accept ? " Return" : " Escape") << " to " << Describe(top).toStdString();
                announce();
                QTest::keyClick(top, accept ? Qt::Key_Return : Qt::Key_Escape);
            } else {
                if (m_held & Qt::LeftButton)
                    return what.str() + " (already held)";
                QAbstractButton* b = buttons[e.pick % buttons.size()];
                what << " \"" << b->text().toStdString() << "\" of " << Describe(top).toStdString();
                QWindow* window = top->windowHandle();
                const QPoint at = b->mapTo(top, b->rect().center());
                m_held |= Qt::LeftButton;
                announce();
                QTest::mousePress(window, Qt::LeftButton, {}, at);
                m_held &= ~Qt::LeftButton;
                if (QWindow* now = topWindow()->windowHandle())
                    QTest::mouseRelease(now, Qt::LeftButton, {}, now == window ? at : QPoint(1, 1));
            }
            break;
        }
        }
        return what.str();
    }

    void fail(size_t index, const std::string& why)
    {
        if (m_outcome.failed)
            return;
        m_outcome.failed = true;
        // Events that ran inside a dialog opened by this one came before its check.
        m_outcome.failedAt = std::max(index, m_next - 1);
        m_outcome.failure = why;
    }

    void check(size_t index)
    {
        const TLiftTask& t = m_form->LiftTask;
        if (t.FrequencyIndex < 0 || t.FrequencyIndex >= FrequencyCount)
            return fail(index, "FrequencyIndex is " + std::to_string(t.FrequencyIndex));
        if (t.DurationIndex < 0 || t.DurationIndex >= DurationCount)
            return fail(index, "DurationIndex is " + std::to_string(t.DurationIndex));
        if (t.CouplingIndex < 0 || t.CouplingIndex >= CouplingCount)
            return fail(index, "CouplingIndex is " + std::to_string(t.CouplingIndex));

        const TFactorView* views[] = { m_form->HorizontalView, m_form->VerticalView,
            m_form->DistanceView, m_form->AsymmetryView };
        for (const TFactorView* view : views)
            if (view->ViewTab->dragging() && !m_held)
                return fail(index,
                    "a drag of " + Describe(view).toStdString() + " goes on with no button held");

        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w);
                box && box->isVisible() && box->windowModality() == Qt::NonModal)
                return fail(index, "a message box is left open: " + box->text().toStdString());

        // The views never disagree with the record: compared when nothing is held or open, and
        // no handler is still at work (an event that ran inside a dialog's loop returns before
        // the one that opened the dialog has repainted).
        if (m_depth > 0 || m_held || QApplication::activeModalWidget()
            || QApplication::activePopupWidget())
            return;
        bool anyDrag = false;
        for (const TFactorView* view : views)
            anyDrag = anyDrag || view->ViewTab->dragging();
        if (anyDrag)
            return;
        PaintBox* boxes[] = { m_form->pbFreq, m_form->pbSumm, m_form->pbHist,
            m_form->HorizontalView->ViewTab, m_form->VerticalView->ViewTab,
            m_form->DistanceView->ViewTab, m_form->AsymmetryView->ViewTab };
        // Every area, the curves too, is compared with a fresh paint for the screen (print
        // mode off) of the window's record, recomputed.
        ComputeLimit(m_form->LiftTask);
        for (PaintBox* box : boxes) {
            if (!box->isVisible() || box->image().isNull())
                continue;
            ++m_outcome.viewChecks;
            const QImage fresh = FreshPaint(*m_form, box);
            if (box->image() != fresh) {
                // ARVEN_MONKEY_DUMP=DIR keeps both pictures.
                const QString dump = qEnvironmentVariable("ARVEN_MONKEY_DUMP");
                if (!dump.isEmpty()) {
                    box->image().save(dump + QStringLiteral("/shown.png"));
                    fresh.save(dump + QStringLiteral("/fresh.png"));
                }
                return fail(index,
                    Describe(box).toStdString() + " differs from a fresh paint of the record");
            }
        }
    }

    void releaseHeldButtons()
    {
        for (Qt::MouseButton b : { Qt::LeftButton, Qt::RightButton })
            if ((m_held & b) && m_form && m_form->windowHandle())
                QTest::mouseRelease(m_form->windowHandle(), b, {}, QPoint(1, 1));
        m_held = {};
    }

    const std::vector<MonkeyEvent>& m_events;
    std::unique_ptr<TForm1> m_form;
    QEventLoop m_loop;
    Outcome m_outcome;
    size_t m_next = 0;
    bool m_stepPending = false;
    bool m_performing = false;
    int m_depth = 0; // events being delivered, nested in dialogs' loops
    bool m_finished = false;
    // Far more than a resize of every window takes; a layout swinging for ever gets there.
    static constexpr int GeometryChangesPerEvent = 50000;
    int m_geometryChanges = 0;
    Qt::MouseButtons m_held;
    std::map<QPointer<QWidget>, int> m_openFor;
};

// The bytes LeakSanitizer finds that nothing points to any more, and its report, which names
// where they were allocated; 0 outside sanitizer builds. A leak stays lost, so every later check
// finds it again: a run leaks when the total grows.
long LostBytes(std::string* report)
{
#ifdef ARVEN_CHECK_LEAKS
    static int checks = 0;
    const QString prefix = QDir::temp().filePath(
        QStringLiteral("arven-monkey-leaks-%1-%2").arg(getpid()).arg(++checks));
    __sanitizer_set_report_path(QFile::encodeName(prefix).constData());
    __lsan_do_recoverable_leak_check();
    __sanitizer_set_report_path("stderr");
    QFile file(prefix + QStringLiteral(".%1").arg(getpid()));
    if (!file.open(QIODevice::ReadOnly))
        return 0; // nothing lost: no report was written
    const QString text = QString::fromUtf8(file.readAll());
    file.remove();
    if (report)
        *report = text.toStdString();
    const QRegularExpressionMatch summary
        = QRegularExpression(QStringLiteral("SUMMARY: \\w+Sanitizer: (\\d+) byte")).match(text);
    return summary.hasMatch() ? summary.captured(1).toLong() : 0;
#else
    static_cast<void>(report);
    return 0;
#endif
}

long LostSoFar = 0;

// One run from a fresh start; a run that leaves memory lost once its windows are gone fails
// with the number of bytes and LeakSanitizer's report.
Outcome RunEvents(const std::vector<MonkeyEvent>& events)
{
    Outcome outcome;
    {
        MonkeyRun run(events);
        outcome = run.run();
    }
    std::string report;
    const long lost = LostBytes(&report);
    if (lost > LostSoFar && !outcome.failed && !events.empty()) {
        outcome.failed = true;
        outcome.failedAt = events.size() - 1;
        outcome.failure
            = std::to_string(lost - LostSoFar) + " bytes are lost once the windows are gone";
        outcome.leakReport = report;
    }
    LostSoFar = std::max(LostSoFar, lost);
    return outcome;
}

// The shortest list found that still fails: chunks are dropped while the failure stays. The
// budget is in events replayed, so a long failing run is shrunk in bounded time.
std::vector<MonkeyEvent> Shrink(std::vector<MonkeyEvent> events, long budget)
{
    for (size_t chunk = std::max<size_t>(1, events.size() / 2); chunk >= 1 && budget > 0;) {
        bool dropped = false;
        for (size_t at = 0; at < events.size() && budget > 0;) {
            std::vector<MonkeyEvent> candidate = events;
            candidate.erase(candidate.begin() + long(at),
                candidate.begin() + long(std::min(events.size(), at + chunk)));
            budget -= long(candidate.size()) + 1;
            const Outcome outcome = RunEvents(candidate);
            if (outcome.failed) {
                candidate.resize(outcome.failedAt + 1);
                events = candidate;
                dropped = true;
            } else {
                at += chunk;
            }
        }
        if (!dropped) {
            if (chunk == 1)
                break;
            chunk /= 2;
        }
    }
    return events;
}

std::vector<uint32_t> Seeds()
{
    const QString list = qEnvironmentVariable("ARVEN_MONKEY_SEEDS", QStringLiteral("1,2"));
    std::vector<uint32_t> seeds;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList range = part.split(QLatin1Char('-'));
        const uint32_t first = range[0].toUInt();
        const uint32_t last = range.size() > 1 ? range[1].toUInt() : first;
        for (uint32_t s = first; s <= last; ++s)
            seeds.push_back(s);
    }
    return seeds;
}

TEST(Monkey, SeededEventsKeepTheInvariants)
{
    const int count = qEnvironmentVariableIntValue("ARVEN_MONKEY_EVENTS") > 0
        ? qEnvironmentVariableIntValue("ARVEN_MONKEY_EVENTS")
        : 150;
    QStandardPaths::setTestModeEnabled(true);
    PreviousHandler = qInstallMessageHandler(QuietMessages);
    PauseModalWatchdog(true);
    // Real message boxes: the monkey answers them.
    const MessageSink sink = SetMessageSink({});
    int driven = 0;
    int viewChecks = 0;
    int failures = 0;
    const std::vector<uint32_t> seeds = Seeds();
    // What the start-up left lost is no seed's doing.
    LostSoFar = LostBytes(nullptr);
    for (uint32_t seed : seeds) {
        const std::vector<MonkeyEvent> events = GenerateEvents(seed, count);
        const Outcome outcome = RunEvents(events);
        driven += int(outcome.steps.size());
        viewChecks += outcome.viewChecks;
        if (!outcome.failed)
            continue;
        std::vector<MonkeyEvent> failing(
            events.begin(), events.begin() + long(outcome.failedAt) + 1);
        const std::vector<MonkeyEvent> shortest = Shrink(failing, 40000);
        const Outcome replay = RunEvents(shortest);
        std::ostringstream report;
        report << "seed " << seed << " fails after event " << outcome.failedAt + 1 << ": "
               << outcome.failure << "\nshortest reproduction (" << shortest.size()
               << " events; it fails with: " << replay.failure << "):\n";
        for (size_t i = 0; i < replay.steps.size(); ++i)
            report << "  " << i + 1 << ". " << replay.steps[i] << "\n";
        report << replay.leakReport;
        ADD_FAILURE() << report.str();
        ++failures;
    }
    std::printf("monkey: %d events over %zu seeds (%d areas compared with a fresh paint), %d "
                "failing seeds\n",
        driven, seeds.size(), viewChecks, failures);
    SetMessageSink(sink);
    PauseModalWatchdog(false);
    qInstallMessageHandler(PreviousHandler);
}

} // namespace
