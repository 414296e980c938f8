/*
 * Splits bytes into records and fields one byte at a time, and quotes fields for writing. The
 * reader looks through m_data, a window on either the caller's text or the last piece from the
 * source, with m_pos as the next unread byte. peek() refills the window when it runs out, and
 * take() may follow only a peek() that gave a byte.
 */
#include "Csv.h"

namespace {

constexpr size_t ChunkSize = 64 * 1024;

bool EndsField(int c) { return c == ',' || c == '\n' || c == '\r'; }

} // namespace

// The text is viewed, not copied, so it must outlive the reader.
CsvReader::CsvReader(std::string_view text)
    : m_data(text)
{
}

CsvReader::CsvReader(Source source)
    : m_source(std::move(source))
{
}

// Replaces the whole piece, which loses nothing because peek() calls it only when every byte has
// been read.
bool CsvReader::refill()
{
    if (!m_source)
        return false;
    m_chunk.resize(ChunkSize);
    const size_t got = m_source(m_chunk.data(), m_chunk.size());
    m_data = std::string_view(m_chunk.data(), got);
    m_pos = 0;
    return got > 0;
}

// Unlike refill(), keeps the unread bytes. If the source gives 1 byte and then 2, ensure(3) joins
// them and succeeds.
bool CsvReader::ensure(size_t count)
{
    while (m_source && m_data.size() - m_pos < count) {
        // Keeps what is left of the piece and reads the next one after it.
        const size_t left = m_data.size() - m_pos;
        std::vector<char> joined(m_data.begin() + long(m_pos), m_data.end());
        joined.resize(left + ChunkSize);
        const size_t got = m_source(joined.data() + left, ChunkSize);
        // m_data still points into the old chunk here, so it has to be set again before anything
        // reads it.
        m_chunk = std::move(joined);
        m_data = std::string_view(m_chunk.data(), left + got);
        m_pos = 0;
        if (got == 0)
            break;
    }
    return m_data.size() - m_pos >= count;
}

void CsvReader::take()
{
    if (m_data[m_pos] == '\n')
        ++m_line;
    ++m_pos;
    ++m_recordSize;
}

// Skips to the next line feed whatever the quotes say, so lines after an unclosed quote are read
// as records again.
bool CsvReader::skipLongRecord(std::vector<std::string>& fields)
{
    fields.clear();
    m_error = "longer than " + std::to_string(MaxRecordSize / 1024) + " KiB ("
        + std::to_string(MaxRecordSize) + " bytes), not read";
    for (int c = peek(); c >= 0; c = peek()) {
        take();
        if (c == '\n')
            break;
    }
    return true;
}

bool CsvReader::next(std::vector<std::string>& fields)
{
    fields.clear();
    m_error.clear();
    if (!m_started) {
        m_started = true;
        // A source may deliver fewer than three bytes at once, hence ensure() before the
        // comparison.
        if (ensure(3) && m_data.substr(m_pos).starts_with("\xEF\xBB\xBF"))
            m_pos += 3;
    }
    // Blank lines between records carry nothing.
    for (int c = peek(); c == '\n' || c == '\r'; c = peek())
        take();
    if (peek() < 0)
        return false;
    m_recordLine = m_line;
    // Skipped blank lines went through take() and were counted, so the size starts again here.
    m_recordSize = 0;

    std::string field;
    while (true) {
        field.clear();
        if (peek() == '"') {
            take();
            bool closed = false;
            for (int c = peek(); c >= 0; c = peek()) {
                take();
                if (c == '"') {
                    // A quote followed by another stands for one quote, so "a""b" gives a"b; a
                    // quote followed by anything else, or by the end, closes the field.
                    if (peek() != '"') {
                        closed = true;
                        break;
                    }
                    take();
                }
                field += char(c);
                if (tooLong())
                    return skipLongRecord(fields);
            }
            if (!closed && m_error.empty())
                m_error = "a quoted field is not closed";
            // Anything between the closing quote and the separator is a fault.
            bool stray = false;
            for (int c = peek(); c >= 0 && !EndsField(c); c = peek()) {
                take();
                stray = true;
                if (tooLong())
                    return skipLongRecord(fields);
            }
            // The first fault of a record is kept. For "ab"x,c the x is dropped, field 1 is named
            // and both fields are still returned.
            if (stray && m_error.empty())
                m_error
                    = "text after a closing quote in field " + std::to_string(fields.size() + 1);
        } else {
            for (int c = peek(); c >= 0 && !EndsField(c); c = peek()) {
                take();
                field += char(c);
                if (tooLong())
                    return skipLongRecord(fields);
            }
        }
        fields.push_back(field);
        // Separators count towards the size too, and a record of nothing but commas is caught only
        // here.
        if (tooLong())
            return skipLongRecord(fields);

        const int separator = peek();
        if (separator < 0)
            return true;
        take();
        if (separator == ',')
            continue;
        // take() counts line feeds only, so a carriage return standing alone adds its line here.
        if (separator == '\r') {
            if (peek() == '\n')
                take();
            else
                ++m_line;
        }
        return true;
    }
}

// Writes no separator or line end; the caller adds them. The text say "hi" becomes "say ""hi""".
void AppendCsvField(std::string& out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}
