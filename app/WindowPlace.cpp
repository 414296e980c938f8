#include "WindowPlace.h"

#include "platform/ScreenFit.h"

#include <QSettings>
#include <QWidget>

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");
const QString FrameKey = QStringLiteral("window/frame");
const QString MaximizedKey = QStringLiteral("window/maximized");

} // namespace

void RestoreWindowPlace(QWidget& window)
{
    const QSettings settings;
    const QRect geometry = settings.value(GeometryKey).toRect();
    const QRect frame = settings.value(FrameKey).toRect();
    // A screen unplugged or made smaller since: the place the window was fitted to stays.
    if (!geometry.isValid() || !frame.isValid() || !frame.contains(geometry)
        || !FrameIsOnAScreen(frame))
        return;
    window.resize(geometry.size());
    window.move(frame.topLeft());
    if (settings.value(MaximizedKey, false).toBool())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void RememberWindowPlace(const QWidget& window)
{
    // The normal place, also when maximised, with the frame around it as it is drawn now.
    const QRect normal = window.isMaximized() || window.isFullScreen() ? window.normalGeometry()
                                                                       : window.geometry();
    const QRect shown = window.geometry();
    const QRect outer = window.frameGeometry();
    const QMargins frame(shown.left() - outer.left(), shown.top() - outer.top(),
        outer.right() - shown.right(), outer.bottom() - shown.bottom());
    QSettings settings;
    settings.setValue(GeometryKey, normal);
    settings.setValue(FrameKey, normal.marginsAdded(frame));
    settings.setValue(MaximizedKey, window.isMaximized());
}
