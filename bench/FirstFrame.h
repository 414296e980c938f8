#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <set>
#include <vector>

// Ends the process as soon as each of the widgets has painted once: the first frame that shows
// them all has then reached the screen (the flush follows the paint in the same pass).
class ExitAfterFirstPaint : public QObject {
public:
    explicit ExitAfterFirstPaint(const std::vector<QWidget*>& widgets)
        : m_waiting(widgets.begin(), widgets.end())
    {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_waiting.erase(watched) && m_waiting.empty())
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }

private:
    std::set<QObject*> m_waiting;
};
