#pragma once

#include <QString>

#include <functional>

// A plain message box with one OK button, titled with the program's name. Modal: returns when
// the user has closed it.
void ShowMessage(const QString& text);

// Tests replace where messages go, to see their texts instead of a modal box. An empty sink
// restores the box. Returns the sink in force before.
using MessageSink = std::function<void(const QString& text)>;
MessageSink SetMessageSink(MessageSink sink);
