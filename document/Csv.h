#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads comma-separated records (RFC 4180) from a whole text: a quoted field may hold commas,
// doubled quotes and line breaks; lines end in LF or CRLF. Blank lines are skipped and a UTF-8
// byte order mark at the start is dropped.
class CsvReader {
public:
    explicit CsvReader(std::string_view text);

    // The next record; false at the end of the text. A malformed record (text after a closing
    // quote, a quote left open) is still consumed, with error() saying why.
    bool next(std::vector<std::string>& fields);
    // The line on which the record last returned begins, from 1.
    int line() const { return m_recordLine; }
    const std::string& error() const { return m_error; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
    int m_line = 1;
    int m_recordLine = 0;
    std::string m_error;
};

// Appends one field, quoted where its text needs it.
void AppendCsvField(std::string& out, std::string_view field);
