#pragma once

#include <QCoreApplication>
#include <QObject>

class QAction;
class QMimeData;
class TForm1;

// The report's commands of the main window: File > Export Report..., File > Print Report...,
// File > Print Report Preview...
// and Edit > Copy Results, for the assessment in hand.
class ReportCommands : public QObject {
    Q_DECLARE_TR_FUNCTIONS(ReportCommands)

public:
    explicit ReportCommands(TForm1& form);

    QAction* ExportReport1 = nullptr;
    QAction* PrintReport1 = nullptr;
    QAction* PrintReportPreview1 = nullptr;
    QAction* CopyResults1 = nullptr;
};

// The report of the assessment in hand as plain text and HTML, for the clipboard; nothing when
// a field of the Dialog View could not be read.
QMimeData* ResultsMimeData(TForm1& form);
