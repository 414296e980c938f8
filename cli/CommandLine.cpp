/*
 * Sorts the arguments into modes and runs those that need no window. needsWindow parses first,
 * before any application object exists; runWithoutWindow and windowRequest then parse again what
 * they are given. The other queries, such as drawsReport, reportRequest and language, parse
 * nothing themselves and read what the last parse left in m_parser, so they are meaningful only
 * after one. Wrong arguments are reported on stderr and become exit status 2.
 */
#include "CommandLine.h"

#include "ComputeCommand.h"
#include "Language.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Converts to the encoding of the locale and writes by length, so a percent sign in the text is
// not taken for a format.
void Print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

// QCommandLineOption has no default constructor, so m_help needs a name until the body replaces
// it. m_helpAll is not added to the parser: the parser looks options up by name, and addHelpOption
// registers "help-all" itself.
ArvenCommandLine::ArvenCommandLine()
    : m_help(QStringLiteral("help")) // replaced by Qt's own below
    , m_helpAll(QStringLiteral("help-all"))
    , m_questionMark(QStringLiteral("?"))
    , m_version({ QStringLiteral("v"), QStringLiteral("version") },
          tr("Displays version information."))
    , m_compute(QStringLiteral("compute"),
          tr("Computes the files given, without a window, and prints one JSON line "
                         "per assessment file (- reads one from standard input) and CSV for a "
                         ".csv table of tasks."))
    , m_report(QStringLiteral("report"),
          tr("Writes the report of an assessment file as a PDF document, without a "
                         "window: --report FILE.arven OUT.pdf."))
    , m_language(QStringLiteral("language"),
          tr("Speaks the language given (en, es, pt_BR, de, fr, it) in place of the "
             "environment's."),
          QStringLiteral("code"))
{
    m_parser.setApplicationDescription(
        tr("Assesses a manual lifting task by the 1981 lifting guideline (AL, MPL) "
                       "or the 1991 revised lifting equation (RWL, LI)."));
    // Qt's own help option brings --help-all, which only the parser can print: it lists the
    // options the GUI application takes (-platform, -style, ...).
    m_help = m_parser.addHelpOption();
    // -? as well, as the program has always taken it; the help lists it no more.
    m_questionMark.setFlags(QCommandLineOption::HiddenFromHelp);
    m_parser.addOption(m_questionMark);
    m_parser.addOption(m_version);
    m_parser.addOption(m_compute);
    m_parser.addOption(m_report);
    m_parser.addOption(m_language);
    m_parser.addPositionalArgument(QStringLiteral("file"),
        tr("An assessment (.arven) to open; with --compute, the assessments and "
                       ".csv tables to compute; with --report, the assessment and the PDF to write."),
        QStringLiteral("[file...]"));
}

QString ArvenCommandLine::language() const { return m_parser.value(m_language); }

// exitStatus is written only on failure. An empty --language value counts as none given, so the
// environment decides.
bool ArvenCommandLine::useLanguage(int& exitStatus)
{
    const QString asked = language();
    const QString code = asked.isEmpty() ? EnvironmentLanguage() : MatchLanguage(asked);
    // A language without a match gives an empty code and is refused before anything is installed.
    if (code.isEmpty() || !SetProgramLanguage(code)) {
        exitStatus = usageError(tr("the language \"%1\" is not one the program speaks (en, es, "
                                   "pt_BR, de, fr, it)")
                                    .arg(asked));
        return false;
    }
    return true;
}

// Works without an application object, which QCoreApplication::arguments() would need. The
// program's name stays in first place, where the parser expects and skips it.
QStringList ArvenCommandLine::fromArgv(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// "-platform offscreen" fails to parse but has a single dash, so it gives true and QApplication
// can take it; "--bogus" gives false, and runWithoutWindow reports it.
bool ArvenCommandLine::needsWindow(const QStringList& arguments)
{
    if (!m_parser.parse(arguments)) {
        // The GUI application takes options of its own (-platform, -style, ...) that only it
        // knows; any other error is reported without a window.
        for (const QString& argument : arguments.mid(1)) {
            // What follows "--" is a file name even if it begins with a dash.
            if (argument == QLatin1String("--"))
                break;
            // A lone "-" stands for standard input and is no option, hence the check of the size.
            if (argument.size() > 1 && argument.startsWith(QLatin1Char('-'))
                && !argument.startsWith(QLatin1String("--")))
                return true;
        }
        return false;
    }
    return !asksForNoWindow();
}

bool ArvenCommandLine::asksForNoWindow() const
{
    return asksForHelp() || m_parser.isSet(m_version) || m_parser.isSet(m_compute)
        || m_parser.isSet(m_report);
}

bool ArvenCommandLine::drawsReport() const
{
    return m_parser.isSet(m_report) && !asksForHelp() && !m_parser.isSet(m_version);
}

bool ArvenCommandLine::asksForHelp() const
{
    return m_parser.isSet(m_help) || m_parser.isSet(m_questionMark) || listsQtOptions();
}

// --help and -? win over --help-all when both are given, so the plain help is printed.
bool ArvenCommandLine::listsQtOptions() const
{
    return m_parser.isSet(m_helpAll) && !m_parser.isSet(m_help) && !m_parser.isSet(m_questionMark);
}

// The conflict with --compute is checked before the number of files. An empty exitStatus means
// both names are present, the assessment first.
ArvenCommandLine::ReportRequest ArvenCommandLine::reportRequest() const
{
    if (m_parser.isSet(m_compute))
        return { {}, {}, usageError(tr("--report and --compute cannot be combined")) };
    const QStringList files = m_parser.positionalArguments();
    if (files.size() != 2)
        return { {}, {},
            usageError(tr("--report needs an assessment file and the PDF file to "
                                      "write")) };
    return { files.at(0), files.at(1), std::nullopt };
}

// Both texts go in with one arg() call, so a "%1" inside the message, say from a file name, is not
// replaced in turn.
int ArvenCommandLine::usageError(const QString& message) const
{
    Print(stderr,
        tr("%1: %2\nTry \"%1 --help\" for more information.\n")
            .arg(QStringLiteral("arven"), message));
    return 2;
}

int ArvenCommandLine::runWithoutWindow(const QStringList& arguments)
{
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText());
    // process() ends the program itself, so nothing below runs in this case.
    if (listsQtOptions())
        m_parser.process(arguments); // prints the help with the application's options, and exits
    // Help comes before the version, and both before any file is looked at.
    if (asksForHelp()) {
        Print(stdout, m_parser.helpText());
        return 0;
    }
    if (m_parser.isSet(m_version)) {
        Print(stdout,
            QStringLiteral("%1 %2\n").arg(
                QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
        return 0;
    }
    const QStringList files = m_parser.positionalArguments();
    if (files.isEmpty())
        return usageError(
            tr("--compute needs at least one file (- for standard input)"));
    return RunCompute(files, stdout, stderr);
}

// Either the file or the exit status is meaningful: callers must check exitStatus first, since an
// empty file with no status means a window without a document.
ArvenCommandLine::WindowRequest ArvenCommandLine::windowRequest(const QStringList& arguments)
{
    if (!m_parser.parse(arguments))
        return { QString(), usageError(m_parser.errorText()) };
    // Options of the GUI application came with a mode that needs no window.
    if (asksForNoWindow())
        return { QString(), runWithoutWindow(arguments) };
    const QStringList files = m_parser.positionalArguments();
    if (files.size() > 1)
        return { QString(), usageError(tr("only one file can be opened at a time")) };
    // value(0) returns an empty string when no file was given, where at(0) would be out of range.
    return { files.value(0), std::nullopt };
}
