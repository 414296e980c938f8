#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct Assessment;

// The assessment as a document: who assessed what and when, the inputs in both unit systems,
// the multipliers, the result and what it means, the task check, the factor sheet and the
// composite job. One content, told as HTML (the PDF and the clipboard) and as plain text.

struct ReportTable {
    QStringList header; // empty for a table of labels and values
    std::vector<QStringList> rows;
    bool compact = false; // many narrow columns: a smaller type
};

struct ReportBlock {
    enum class Kind { Paragraph, Table, FactorSheet };
    Kind kind = Kind::Paragraph;
    QString text;
    ReportTable table;
};

struct ReportSection {
    QString heading;
    std::vector<ReportBlock> blocks;
};

struct ReportContent {
    QString title;
    std::vector<ReportSection> sections;
};

// sourceName names the file the assessment came from, or is empty.
ReportContent BuildReport(const Assessment& assessment, const QString& sourceName);

// HTML for QTextDocument. The factor sheet is a drawing: the whole report leaves it out; the
// PDF lays out the sections around it and, with drawingHeadings, its heading, and draws it
// on a page of its own.
QString ReportHtml(const ReportContent& content);
QString ReportHtml(const ReportContent& content, std::size_t firstSection, std::size_t endSection,
    bool drawingHeadings);
bool IsDrawing(const ReportSection& section);
// Headings underlined, tables as tab-separated lines.
QString ReportPlainText(const ReportContent& content);
