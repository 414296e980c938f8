/*
 * Implements two printer services: one paints on a Qt paged device, the other on an image or into
 * a list of recorded calls. The caller sets the orientation, reads the page size, begins a
 * document, draws on canvas() and then ends or aborts. canvas() may be called only after
 * beginDocument has returned true, as there is no canvas before that.
 */
#include "Printer.h"

#include "RecordingCanvas.h"
#include "document/FileChecks.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

// The cast gives null for a QPdfWriter, and the other methods use that to tell the two kinds of
// device apart.
QtPrinterService::QtPrinterService(QPagedPaintDevice& device)
    : m_device(device)
    , m_printer(dynamic_cast<QPrinter*>(&device))
{
}

QtPrinterService::~QtPrinterService()
{
    abortDocument();
}

void QtPrinterService::setOrientation(PageOrientation orientation)
{
    m_device.setPageOrientation(orientation == PageOrientation::Landscape
            ? QPageLayout::Landscape
            : QPageLayout::Portrait);
}

PageOrientation QtPrinterService::orientation() const
{
    return m_device.pageLayout().orientation() == QPageLayout::Landscape
        ? PageOrientation::Landscape
        : PageOrientation::Portrait;
}

int QtPrinterService::pageWidth() const
{
    return m_device.width();
}

int QtPrinterService::pageHeight() const
{
    return m_device.height();
}

bool QtPrinterService::beginDocument(QString& error)
{
    abortDocument();
    // Only native output needs an installed printer; a QPrinter set to write a PDF skips this
    // test.
    if (m_printer && m_printer->outputFormat() == QPrinter::NativeFormat && !m_printer->isValid()) {
        error = QCoreApplication::translate("Printer", "No printer is available.");
        return false;
    }
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_device)) {
        // Without a painter, a later endDocument returns false and abortDocument has nothing to
        // cancel.
        m_painter.reset();
        if (!m_printer) {
            error = QCoreApplication::translate("Printer", "The PDF document could not be started.");
            return false;
        }
        const QString file = m_printer->outputFileName();
        if (!file.isEmpty()) {
            error = QCoreApplication::translate("FileMessages", "The file \"%1\" cannot be written: %2.")
                        .arg(file,
                            SaveFaultReason(
                                file, QCoreApplication::translate("FileMessages", "permission denied or the disk is full")));
        } else {
            error = QCoreApplication::translate("Printer", "The printer \"%1\" could not start the document.")
                        .arg(m_printer->printerName());
        }
        return false;
    }
    m_canvas = std::make_unique<PainterCanvas>(m_painter.get(), m_device.logicalDpiY());
    return true;
}

Canvas& QtPrinterService::canvas()
{
    return *m_canvas;
}

bool QtPrinterService::endDocument()
{
    // The canvas was given a raw pointer to the painter, so it goes first.
    m_canvas.reset();
    if (!m_painter)
        return false;
    const bool ok = m_painter->end();
    m_painter.reset();
    return ok;
}

void QtPrinterService::abortDocument()
{
    m_canvas.reset();
    if (m_painter) {
        // Aborting comes before end(), which would otherwise finish the job and let it print. A
        // QPdfWriter has no abort: its document is closed normally and discarding the output is
        // left to the caller, as SavePdf does by not committing.
        if (m_printer)
            m_printer->abort();
        m_painter->end();
        m_painter.reset();
    }
}

ImagePrinterService::ImagePrinterService(
    int portraitWidth, int portraitHeight, int dpi, Mode mode)
    : m_portraitWidth(portraitWidth)
    , m_portraitHeight(portraitHeight)
    , m_dpi(dpi)
    , m_mode(mode)
{
}

ImagePrinterService::~ImagePrinterService() = default;

void ImagePrinterService::setOrientation(PageOrientation orientation)
{
    m_orientation = orientation;
}

int ImagePrinterService::pageWidth() const
{
    // A 2100 by 2970 page reports a width of 2970 in landscape.
    return m_orientation == PageOrientation::Landscape ? m_portraitHeight : m_portraitWidth;
}

int ImagePrinterService::pageHeight() const
{
    return m_orientation == PageOrientation::Landscape ? m_portraitWidth : m_portraitHeight;
}

bool ImagePrinterService::beginDocument(QString& error)
{
    if (!m_failure.isEmpty()) {
        error = m_failure;
        return false;
    }
    if (m_mode == Mode::Record) {
        m_canvas = std::make_unique<RecordingCanvas>(m_dpi);
        return true;
    }
    // The size is taken here, so an orientation set later changes the reported size but not this
    // image.
    m_page = QImage(pageWidth(), pageHeight(), QImage::Format_RGB32);
    // Dots per inch to dots per metre: 300 / 0.0254 rounds to 11811.
    const int dotsPerMeter = qRound(m_dpi / 0.0254);
    m_page.setDotsPerMeterX(dotsPerMeter);
    m_page.setDotsPerMeterY(dotsPerMeter);
    m_page.fill(Qt::white);
    m_canvas = std::make_unique<PainterCanvas>(&m_page);
    return true;
}

Canvas& ImagePrinterService::canvas()
{
    return *m_canvas;
}

bool ImagePrinterService::endDocument()
{
    // The canvas object is kept, so recorded calls can still be read after the document ends; the
    // next successful beginDocument replaces it.
    if (auto* painter = dynamic_cast<PainterCanvas*>(m_canvas.get()))
        painter->end();
    ++m_ended;
    return true;
}

void ImagePrinterService::abortDocument()
{
    if (auto* painter = dynamic_cast<PainterCanvas*>(m_canvas.get()))
        painter->end();
    ++m_aborted;
}

RecordingCanvas* ImagePrinterService::recording() const
{
    return dynamic_cast<RecordingCanvas*>(m_canvas.get());
}
