#include "ReportCommand.h"

#include "CommandLine.h"
#include "document/AssessmentFile.h"
#include "platform/Fonts.h"
#include "platform/PdfFile.h"
#include "report/ReportDocument.h"

#include <QApplication>
#include <QFileInfo>

int RunReportCommand(const QString& assessmentFile, const QString& pdfFile, FILE* err)
{
    const auto fail = [err](const QString& message) {
        const QByteArray text
            = (QStringLiteral("arven: ") + message + QLatin1Char('\n')).toLocal8Bit();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), err);
        return 1;
    };
    // The path is written as given, never with a suffix added; a file the command was not
    // asked to replace (the assessment itself, a document, a device) is refused before anything
    // is read or drawn.
    if (const QString refusal = PdfTargetRefusal(pdfFile, assessmentFile); !refusal.isEmpty()) {
        fail(refusal);
        return 2;
    }
    const AssessmentRead read = ReadAssessmentFile(assessmentFile);
    if (!read.assessment)
        return fail(read.error);
    QString error;
    if (!SaveReportPdf(
            pdfFile, *read.assessment, QFileInfo(assessmentFile).fileName(), error))
        return fail(error);
    return 0;
}

std::optional<int> RunWithoutWindow(int argc, char** argv)
{
    ArvenCommandLine commandLine;
    if (commandLine.needsWindow(ArvenCommandLine::fromArgv(argc, argv)))
        return std::nullopt;
    if (commandLine.listsQtOptions()) {
        // The options listed are those of the application object: the window's, on the
        // offscreen platform so that no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        if (int status = 0; !commandLine.useLanguage(status))
            return status;
        return ArvenCommandLine().runWithoutWindow(QCoreApplication::arguments());
    }
    if (commandLine.drawsReport()) {
        // A report is drawn but never shown: Qt's offscreen platform, whatever the
        // environment, so no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        InstallFontSubstitutions();
        if (int status = 0; !commandLine.useLanguage(status))
            return status;
        const ArvenCommandLine::ReportRequest request = commandLine.reportRequest();
        if (request.exitStatus)
            return *request.exitStatus;
        return RunReportCommand(request.assessmentFile, request.pdfFile, stderr);
    }
    QCoreApplication app(argc, argv);
    if (int status = 0; !commandLine.useLanguage(status))
        return status;
    return ArvenCommandLine().runWithoutWindow(QCoreApplication::arguments());
}
