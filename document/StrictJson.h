#pragma once

#include <QByteArray>
#include <QString>

// QJsonDocument accepts more than JSON: "1.", ".5", raw control characters inside a text, unknown
// escapes such as "\x", and a key given twice (the last one wins). This checks the text against
// the grammar first, so that a file another program would refuse, or read otherwise, is refused
// here too.

// Why the text is not strict JSON, as "is not JSON (a digit is expected after \".\" at byte
// 17)" or "field \"task.h_cm\" is given twice"; empty when it is JSON. A leading UTF-8 byte
// order mark is allowed, as QJsonDocument allows it.
QString StrictJsonFault(const QByteArray& text);
