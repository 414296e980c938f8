#pragma once

#include "Canvas.h"

#include <QImage>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

enum class PageOrientation { Portrait, Landscape };

// What the factor sheet asks of a printer: an orientation, the page size in device units, a
// document with one canvas on it. One drawing unit is one device unit; the origin is the
// top-left corner of the printable area.
class PrinterService {
public:
    virtual ~PrinterService() = default;

    virtual void setOrientation(PageOrientation orientation) = 0;
    virtual PageOrientation orientation() const = 0;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    // False, with a reason a user can act on, when the document cannot be begun.
    virtual bool beginDocument(QString& error) = 0;
    // The page's canvas, valid between beginDocument and endDocument/abortDocument.
    virtual Canvas& canvas() = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;
};

// A QPrinter (a real printer, a PDF file, or the page of a print preview) or a QPdfWriter.
class QtPrinterService : public PrinterService {
public:
    explicit QtPrinterService(QPagedPaintDevice& device);
    ~QtPrinterService() override;

    void setOrientation(PageOrientation orientation) override;
    PageOrientation orientation() const override;
    int pageWidth() const override;
    int pageHeight() const override;
    bool beginDocument(QString& error) override;
    Canvas& canvas() override;
    bool endDocument() override;
    void abortDocument() override;

private:
    QPagedPaintDevice& m_device;
    QPrinter* m_printer = nullptr; // the device, when it is a printer
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PainterCanvas> m_canvas;
};

// A page held in an image, for tests: it can render (pixels) or only record the calls.
class ImagePrinterService : public PrinterService {
public:
    enum class Mode { Render, Record };

    // The page in portrait; landscape swaps width and height, as a printer does.
    ImagePrinterService(int portraitWidth, int portraitHeight, int dpi, Mode mode);
    ~ImagePrinterService() override;

    void setOrientation(PageOrientation orientation) override;
    PageOrientation orientation() const override { return m_orientation; }
    int pageWidth() const override;
    int pageHeight() const override;
    bool beginDocument(QString& error) override;
    Canvas& canvas() override;
    bool endDocument() override;
    void abortDocument() override;

    // A reason for beginDocument to fail, to test the failure path.
    void failBeginWith(const QString& error) { m_failure = error; }

    const QImage& page() const { return m_page; }
    // The recording canvas in Record mode (nullptr in Render mode).
    class RecordingCanvas* recording() const;
    int documentsEnded() const { return m_ended; }
    int documentsAborted() const { return m_aborted; }

private:
    int m_portraitWidth;
    int m_portraitHeight;
    int m_dpi;
    Mode m_mode;
    PageOrientation m_orientation = PageOrientation::Portrait;
    QString m_failure;
    QImage m_page;
    std::unique_ptr<Canvas> m_canvas;
    int m_ended = 0;
    int m_aborted = 0;
};
