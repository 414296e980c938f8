/*
 * Sends each message to the installed sink or, while that is empty, to a modal box over the active
 * window.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageSink& Sink()
{
    static MessageSink sink;
    return sink;
}

} // namespace

void ShowMessage(const QString& text)
{
    if (Sink()) {
        Sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ARVEN"), text, QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

MessageSink SetMessageSink(MessageSink sink)
{
    // Taken out before the new sink is stored, so a caller can put it back later.
    MessageSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}
