#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

// The program's arguments: --help, --version and --compute FILE... run without a window (and
// need no display); otherwise an optional assessment file is opened in the window.
class ArvenCommandLine {
    Q_DECLARE_TR_FUNCTIONS(ArvenCommandLine)

public:
    ArvenCommandLine();

    // Decided before any application object exists, so the modes without a window never
    // create a GUI application.
    bool needsWindow(const QStringList& arguments);
    // With the core application: prints help, the version or the results; the exit status.
    int runWithoutWindow(const QStringList& arguments);
    // With the GUI application (which has taken its own options): the file to open, if any,
    // or an exit status when the arguments are wrong.
    struct WindowRequest {
        QString file;
        std::optional<int> exitStatus;
    };
    WindowRequest windowRequest(const QStringList& arguments);

    // --report FILE.arven OUT.pdf draws, without a window: after needsWindow said no, true
    // when the report is asked for (and no help or version, which come first).
    bool drawsReport() const;
    // --help-all lists Qt's options too, those of the application object in place: after
    // needsWindow said no, true when a GUI application should be made first.
    bool listsQtOptions() const;
    struct ReportRequest {
        QString assessmentFile;
        QString pdfFile;
        std::optional<int> exitStatus; // set when the arguments are wrong
    };
    ReportRequest reportRequest() const;

    static QStringList fromArgv(int argc, char** argv);

    // --language CODE: the language asked for, empty when none was; after a parse.
    QString language() const;
    // Installs the language asked for, else the environment's, with the application object in
    // place; false (with the usage error printed) for a language the program does not speak.
    // The options are described in the language in force when the object is made, so the help
    // comes from one made after this.
    bool useLanguage(int& exitStatus);

private:
    int usageError(const QString& message) const;
    bool asksForNoWindow() const;
    bool asksForHelp() const;

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_helpAll;
    QCommandLineOption m_questionMark;
    QCommandLineOption m_version;
    QCommandLineOption m_compute;
    QCommandLineOption m_report;
    QCommandLineOption m_language;
};
