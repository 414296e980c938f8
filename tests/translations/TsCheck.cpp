// Reads .ts files and lists every entry a user would still see in English: a translation
// that is unfinished or empty, and an entry the code no longer has (vanished or obsolete).
// Usage: ts_check FILE.ts...; the exit status is 1 when anything is listed or a file is
// missing or unreadable, else 0.
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Entry {
    QString context;
    QString source;
    QString type; // the translation's type attribute
    QString translation;
    bool numerus = false;
};

int CheckFile(const QString& path, QTextStream& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out << path << ": missing or unreadable\n";
        return 1;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    int faults = 0;
    int entries = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context"))
                context.clear();
            else if (name == QLatin1String("name") && context.isEmpty())
                context = xml.readElementText();
            else if (name == QLatin1String("message")) {
                entry = Entry { context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes") };
            } else if (name == QLatin1String("source"))
                entry.source = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                entry.translation = entry.numerus
                    ? xml.readElementText(QXmlStreamReader::IncludeChildElements)
                    : xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            ++entries;
            QString fault;
            if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete"))
                fault = QStringLiteral("no longer in the code");
            else if (entry.type == QLatin1String("unfinished"))
                fault = QStringLiteral("unfinished");
            else if (entry.translation.trimmed().isEmpty())
                fault = QStringLiteral("empty");
            if (!fault.isEmpty()) {
                ++faults;
                out << path << ": " << entry.context << ": \"" << entry.source << "\": " << fault
                    << '\n';
            }
        }
    }
    if (xml.hasError()) {
        out << path << ": not a readable .ts file: " << xml.errorString() << '\n';
        return 1;
    }
    if (entries == 0) {
        out << path << ": no entries\n";
        return 1;
    }
    if (faults)
        out << path << ": " << faults << " of " << entries << " entries to do\n";
    return faults ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QTextStream out(stdout);
    int status = 0;
    for (int i = 1; i < argc; ++i)
        status |= CheckFile(QString::fromLocal8Bit(argv[i]), out);
    return status;
}
