#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Reads comma-separated records (RFC 4180): a quoted field may hold commas, doubled quotes and
// line breaks; lines end in LF or CRLF. Blank lines are skipped and a UTF-8 byte order mark at
// the start is dropped. A record is read piece by piece from its source, so that a table of any
// length is read in bounded memory, and a record longer than MaxRecordSize is refused (its
// lines are passed over) instead of filling memory: a quote left open, or a file that is no
// text at all, would otherwise take the rest of the input into one field.
class CsvReader {
public:
    static constexpr size_t MaxRecordSize = 64 * 1024;
    // Fills the buffer with up to size bytes and says how many; 0 at the end of the input.
    using Source = std::function<size_t(char* buffer, size_t size)>;

    explicit CsvReader(std::string_view text);
    explicit CsvReader(Source source);

    // The next record; false at the end of the input. A malformed record (text after a closing
    // quote, a quote left open, one longer than MaxRecordSize) is still consumed, with error()
    // saying why.
    bool next(std::vector<std::string>& fields);
    // The line on which the record last returned begins, from 1.
    int line() const { return m_recordLine; }
    const std::string& error() const { return m_error; }

private:
    // The next byte, or -1 at the end of the input.
    int peek()
    {
        if (m_pos == m_data.size() && !refill())
            return -1;
        return static_cast<unsigned char>(m_data[m_pos]);
    }
    // Takes the byte peek() gave, counting lines and the record's size.
    void take();
    bool refill();
    // Whether count bytes are at hand, reading more when fewer are.
    bool ensure(size_t count);
    bool tooLong() const { return m_recordSize > MaxRecordSize; }
    // Refuses the record that grew too long and passes over the rest of its line.
    bool skipLongRecord(std::vector<std::string>& fields);

    Source m_source;
    std::vector<char> m_chunk;
    std::string_view m_data;
    size_t m_pos = 0;
    size_t m_recordSize = 0;
    int m_line = 1;
    int m_recordLine = 0;
    bool m_started = false;
    std::string m_error;
};

// Appends one field, quoted where its text needs it.
void AppendCsvField(std::string& out, std::string_view field);
