// The assessment file reader: any bytes at all are either read whole, and then written and read
// back to the same assessment, or refused with a message that names the file. Nothing crashes.
#include "document/AssessmentFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = QStringLiteral("fuzz.arven");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const AssessmentRead read = AssessmentFromJson(bytes, name);
    if (!read.assessment) {
        if (!read.error.startsWith(name)) {
            std::fprintf(stderr, "refused without naming the file: %s\n", qPrintable(read.error));
            std::abort();
        }
        return 0;
    }
    if (!read.error.isEmpty()) {
        std::fprintf(stderr, "read, yet with a message: %s\n", qPrintable(read.error));
        std::abort();
    }
    const QByteArray written = AssessmentToJson(*read.assessment);
    const AssessmentRead again = AssessmentFromJson(written, name);
    if (!again.assessment || !(*again.assessment == *read.assessment)) {
        std::fprintf(stderr, "what was read does not survive a save: %s\n%s\n",
            qPrintable(again.error), written.constData());
        std::abort();
    }
    return 0;
}
