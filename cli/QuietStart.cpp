#include "QuietStart.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler PreviousHandler = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    PreviousHandler(type, context, message);
}

} // namespace

void QuietRuntimeDirWarning()
{
    // Qt gives back its default handler when none was installed.
    PreviousHandler = qInstallMessageHandler(Handle);
}
