#pragma once

#include <QObject>

#include <functional>

class Panel;
class QKeyEvent;

// Makes a panel that shows a drawn area a stop of the focus chain. Tab reaches it; a click
// does not take the focus, so nothing changes for the mouse. While it has the focus a frame
// is drawn in the panel's border, between its bevels, never over the drawing inside, and its
// key presses go to onKey. A panel with no extent takes no focus.
class KeyboardArea : public QObject {
public:
    explicit KeyboardArea(Panel* area);

    // True when the key was the area's own.
    std::function<bool(const QKeyEvent& key)> onKey;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintFrame();
    void followExtent();

    Panel* m_area = nullptr;
};
