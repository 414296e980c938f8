/*
 * Lays the report out and paints it on any paged device, a printer or a PDF writer alike.
 * PaintReport splits the sections into runs of text and single drawings, lays out each part as its
 * own text document, and only then starts painting, because every footer states the total page
 * count. Sizes are in device pixels, taken from the device's page layout and resolution. Failures
 * come back as false with a translated message in error.
 */
#include "ReportDocument.h"

#include "Report.h"
#include "document/AssessmentFile.h"
#include "document/TaskResult.h"
#include "graphics/Areas.h"
#include "model/LiftTask.h"
#include "platform/Canvas.h"
#include "platform/PdfFile.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int ReportDpi = 300;

QFont ReportFont(int pointSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    return font;
}

// A run of text sections laid out in pages, or the factor sheet's page.
struct Part {
    // Exactly one of text and heading is set, and PaintReport tells the two kinds of part apart by
    // whether text is null.
    std::unique_ptr<QTextDocument> text;
    std::unique_ptr<QTextDocument> heading; // the sheet's heading
    // Stays 1 for the factor sheet; a text part takes its document's page count.
    int pages = 1;
};

// A heading left at the foot of a page, its text on the next, moves to the next page too.
// One heading at a time: each move lays out what follows anew.
bool KeepHeadingWithNext(QTextDocument& document, double pageHeight)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // The page of a block's first line: the layout moves a line that would cross the foot of
    // a page to the next, while the block's own rectangle still starts above it.
    const auto pageOf = [&](const QTextBlock& block) {
        const QTextLayout* lines = block.layout();
        const double first = lines && lines->lineCount() > 0 ? lines->lineAt(0).y() : 0.0;
        // With pages 3000 high, a block starting at 2980 whose first line was pushed down by 20
        // gives 3000 / 3000, so it counts as on page 1, not page 0.
        return int((layout->blockBoundingRect(block).top() + first) / pageHeight);
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        // Level 0 is ordinary text. A heading that already forces a page break is skipped, so one
        // that was moved is never picked again.
        if (block.blockFormat().headingLevel() == 0 || !next.isValid()
            || block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto
            || pageOf(next) == pageOf(block))
            continue;
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // Merging sets only the break policy and leaves the heading level and the rest of the
        // block's format alone.
        QTextCursor(block).mergeBlockFormat(format);
        return true;
    }
    return false;
}

std::unique_ptr<QTextDocument> LaidOut(
    const QString& html, QPagedPaintDevice& device, const QSizeF& pageSize)
{
    auto document = std::make_unique<QTextDocument>();
    // Ties the layout to the device's resolution, so point sizes come out right on a page size
    // given in device pixels.
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(ReportFont(10));
    // The device's page margins already frame the text, so the document adds none.
    document->setDocumentMargin(0);
    document->setPageSize(pageSize);
    document->setHtml(html);
    // Ends because each pass turns one heading's policy from automatic to forced, and there are
    // finitely many headings.
    while (KeepHeadingWithNext(*document, pageSize.height())) { }
    return document;
}

void DrawSheet(
    QPainter& painter, QPagedPaintDevice& device, const Assessment& assessment, const QRectF& area)
{
    // The sheet keeps the proportions of the landscape page it is printed on, at this
    // device's resolution, and is scaled down to the report's width.
    const int dpi = device.logicalDpiY();
    const QPageLayout& page = device.pageLayout();
    // For A4 with 18 mm margins this is 261 by 174 mm. A portrait body is 174 mm wide, so the
    // sheet is drawn at about two thirds of its size.
    const QRect sheet
        = QPageLayout(page.pageSize(), QPageLayout::Landscape, page.margins(), page.units())
              .paintRectPixels(dpi);
    if (sheet.width() <= 0 || sheet.height() <= 0)
        return;
    // The smaller ratio fits both ways without distorting the sheet.
    const double scale = std::min(area.width() / sheet.width(), area.height() / sheet.height());
    const TLiftTask computed = ComputedLiftTask(assessment);

    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    {
        // The canvas lives only in this inner block, so it is gone before the painter's state is
        // restored.
        PainterCanvas canvas(&painter, dpi);
        DrawFactorSheet(canvas, sheet.width(), sheet.height(), computed, computed.H, computed.V,
            computed.D, computed.A);
    }
    painter.restore();
}

void DrawFooter(QPainter& painter, const QRectF& footer, const QString& title, int page, int pages)
{
    painter.save();
    painter.setFont(ReportFont(8));
    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.drawLine(footer.topLeft(), footer.topRight());
    const QString program = QCoreApplication::applicationName() + QLatin1Char(' ')
        + QCoreApplication::applicationVersion() + QStringLiteral(" \u2014 ") + title;
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, program);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
        QCoreApplication::translate("ReportDocument", "Page %1 of %2").arg(page).arg(pages));
    painter.restore();
}

} // namespace

// US Letter where the locale uses US imperial units, A4 everywhere else, including places with UK
// imperial units.
QPageLayout DefaultReportLayout()
{
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
}

bool PaintReport(QPagedPaintDevice& device, const Assessment& assessment,
    const ReportContent& content, QString& error)
{
    const int dpi = device.logicalDpiY();
    const QRect paper = device.pageLayout().paintRectPixels(dpi);
    // Three tenths of an inch: 90 pixels at 300 dpi. The body gives up 135, which leaves a gap of
    // 45 above the footer.
    const double footerHeight = dpi * 0.3;
    const QRectF body(0, 0, paper.width(), paper.height() - footerHeight * 1.5);
    const QRectF footer(0, paper.height() - footerHeight, paper.width(), footerHeight);
    // Checked before any layout, since KeepHeadingWithNext divides by the body's height.
    if (body.height() <= 0 || body.width() <= 0) {
        error = QCoreApplication::translate("ReportDocument", "The page is too small for the report.");
        return false;
    }

    // Text sections run on over pages; the factor sheet, a drawing, takes a page of its own.
    std::vector<Part> parts;
    std::size_t first = 0;
    // Lays out the sections from first up to but not including end. An empty run adds no part, so
    // a drawing at the start or two in a row cause no blank page. With five sections and a drawing
    // at index 3, the parts are 0 to 2, the drawing, then 4.
    const auto flushText = [&](std::size_t end) {
        if (end > first) {
            Part part;
            part.text = LaidOut(ReportHtml(content, first, end, false), device, body.size());
            part.pages = part.text->pageCount();
            parts.push_back(std::move(part));
        }
    };
    for (std::size_t s = 0; s < content.sections.size(); ++s) {
        if (!IsDrawing(content.sections[s]))
            continue;
        flushText(s);
        Part sheet;
        sheet.heading = LaidOut(ReportHtml(content, s, s + 1, true), device, body.size());
        parts.push_back(std::move(sheet));
        first = s + 1;
    }
    flushText(content.sections.size());
    int pages = 0;
    for (const Part& part : parts)
        pages += part.pages;

    QPainter painter;
    // Beginning to paint opens the first page, which is why newPage is called only from the second
    // page on.
    if (!painter.begin(&device)) {
        error = QCoreApplication::translate("ReportDocument", "The printer or file could not be opened for the report.");
        return false;
    }
    int page = 0;
    for (const Part& part : parts) {
        for (int p = 0; p < part.pages; ++p) {
            if (page > 0 && !device.newPage()) {
                painter.end();
                error = QCoreApplication::translate("ReportDocument", "The printer did not accept a new page.");
                return false;
            }
            ++page;
            if (part.text) {
                painter.save();
                // Moves page p of the long document up to the device's origin. The clip is set
                // after the move and so is in document coordinates: for p = 2 and a body 2900 high
                // it covers 5800 to 8700, keeping neighbouring pages out.
                painter.translate(0, -p * body.height());
                QAbstractTextDocumentLayout::PaintContext context;
                context.clip = QRectF(0, p * body.height(), body.width(), body.height());
                painter.setClipRect(context.clip);
                part.text->documentLayout()->draw(&painter, context);
                painter.restore();
            } else {
                const double headingHeight
                    = part.heading->documentLayout()->documentSize().height();
                part.heading->drawContents(&painter, body);
                // The sheet gets what is left below its heading and a gap of a tenth of an inch,
                // and shrinks to fit it.
                DrawSheet(
                    painter, device, assessment, body.adjusted(0, headingHeight + dpi * 0.1, 0, 0));
            }
            DrawFooter(painter, footer, content.title, page, pages);
        }
    }
    // Finishing can fail even after every page was drawn, so success is reported only once this
    // returns true.
    if (!painter.end()) {
        error = QCoreApplication::translate("ReportDocument", "The printer did not accept the report.");
        return false;
    }
    return true;
}

// Uses the same PaintReport as printing, with the default layout and ReportDpi in place of a
// printer's settings.
bool SaveReportPdf(const QString& fileName, const Assessment& assessment, const QString& sourceName,
    QString& error)
{
    const ReportContent content = BuildReport(assessment, sourceName);
    const PdfSettings settings { DefaultReportLayout(), ReportDpi,
        QStringLiteral("ARVEN report: ") + content.title, QStringLiteral("ARVEN") };
    return SavePdf(fileName, settings, PdfWriterJob([&](QPdfWriter& writer, QString& reason) {
        return PaintReport(writer, assessment, content, reason);
    }),
        error);
}
