/*
 * Stores drawing calls instead of drawing them. Each drawing method takes a snapshot from
 * stateCall, adds its own coordinates, text or colour and appends it to one list, which the query
 * methods search in drawing order. Measuring text is not recorded; it answers from the fixed sizes
 * or from font metrics at the canvas's dpi.
 */
#include "RecordingCanvas.h"

#include <QFontMetrics>
#include <QImage>

namespace {

// A device that only carries a resolution, so metrics come out as on that device.
const QImage& MetricsDevice(int dpi)
{
    // One image per thread serves all resolutions, so the returned reference carries the dpi of
    // the latest call and is meant for use at once.
    static thread_local QImage device;
    // 96 / 0.0254 is about 3779.53, so 96 dpi becomes 3780 dots per metre.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    if (device.isNull())
        device = QImage(1, 1, QImage::Format_RGB32);
    if (device.dotsPerMeterY() != dotsPerMeter) {
        device.setDotsPerMeterX(dotsPerMeter);
        device.setDotsPerMeterY(dotsPerMeter);
    }
    return device;
}

} // namespace

RecordingCanvas::RecordingCanvas(int dpi)
    : m_dpi(dpi)
{
}

void RecordingCanvas::setFixedMetrics(int charWidth, int height)
{
    // Each value works by itself: zero or less leaves that measure to the font.
    m_fixedCharWidth = charWidth;
    m_fixedHeight = height;
}

std::vector<RecordingCanvas::Call> RecordingCanvas::callsOf(Kind kind) const
{
    std::vector<Call> result;
    for (const Call& call : m_calls)
        if (call.kind == kind)
            result.push_back(call);
    return result;
}

std::vector<QString> RecordingCanvas::texts() const
{
    std::vector<QString> result;
    for (const Call& call : m_calls)
        if (call.kind == Kind::Text)
            result.push_back(call.text);
    return result;
}

// The pointer leads into m_calls, so recording another call or clear() can invalidate it.
const RecordingCanvas::Call* RecordingCanvas::findText(const QString& text) const
{
    for (const Call& call : m_calls)
        if (call.kind == Kind::Text && call.text == text)
            return &call;
    return nullptr;
}

// Copies the state by value, so later pen, brush or font changes leave earlier entries alone.
RecordingCanvas::Call RecordingCanvas::stateCall(Kind kind) const
{
    Call call;
    call.kind = kind;
    call.penColor = penColor();
    call.penWidth = penWidth();
    call.penMode = penMode();
    call.brushColor = brushColor();
    call.font = font();
    call.transparentText = transparentText();
    call.clip = clipRect();
    return call;
}

void RecordingCanvas::drawLine(QPoint from, QPoint to)
{
    Call call = stateCall(Kind::Line);
    call.from = from;
    call.to = to;
    m_calls.push_back(call);
}

void RecordingCanvas::textOut(int x, int y, const QString& text)
{
    Call call = stateCall(Kind::Text);
    call.from = { x, y };
    call.text = text;
    m_calls.push_back(call);
}

int RecordingCanvas::textWidth(const QString& text)
{
    // With a width of 7, "abc" measures 21.
    if (m_fixedCharWidth > 0)
        return m_fixedCharWidth * int(text.size());
    return QFontMetrics(ToQFont(font()), &MetricsDevice(m_dpi)).horizontalAdvance(text);
}

int RecordingCanvas::textHeight(const QString&)
{
    if (m_fixedHeight > 0)
        return m_fixedHeight;
    return QFontMetrics(ToQFont(font()), &MetricsDevice(m_dpi)).height();
}

void RecordingCanvas::rectangle(int left, int top, int right, int bottom)
{
    Call call = stateCall(Kind::Rectangle);
    call.from = { left, top };
    call.to = { right, bottom };
    m_calls.push_back(call);
}

void RecordingCanvas::fillRect(int left, int top, int right, int bottom)
{
    Call call = stateCall(Kind::FillRect);
    call.from = { left, top };
    call.to = { right, bottom };
    m_calls.push_back(call);
}

void RecordingCanvas::setPixel(int x, int y, const QColor& color)
{
    Call call = stateCall(Kind::Pixel);
    call.from = { x, y };
    call.pixelColor = color;
    m_calls.push_back(call);
}

QColor RecordingCanvas::pixel(int, int) const
{
    // No pixels exist to read, so the answer is an invalid colour, even after setPixel.
    return {};
}
