#pragma once

#include <QPageLayout>
#include <QString>

struct Assessment;
struct ReportContent;
class QPagedPaintDevice;

// Portrait, on the paper of the user's region (Letter where the US system of measures is
// used, A4 elsewhere), with margins of 18 mm.
QPageLayout DefaultReportLayout();

// Paints the report on the pages of a printer or PDF writer: the text in pages with the
// program's name, version and page numbers in the footer, the factor sheet's drawing scaled
// onto a page of its own. False, with the reason, when the device refused.
bool PaintReport(QPagedPaintDevice& device, const Assessment& assessment,
    const ReportContent& content, QString& error);

// Writes the report as a PDF file, atomically: on failure the error says why and an existing
// file is left as it was.
bool SaveReportPdf(const QString& fileName, const Assessment& assessment, const QString& sourceName,
    QString& error);
