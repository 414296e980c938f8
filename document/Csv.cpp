#include "Csv.h"

CsvReader::CsvReader(std::string_view text)
    : m_text(text)
{
    if (m_text.starts_with("\xEF\xBB\xBF"))
        m_pos = 3;
}

bool CsvReader::next(std::vector<std::string>& fields)
{
    fields.clear();
    m_error.clear();
    const size_t size = m_text.size();
    // Blank lines between records carry nothing.
    while (m_pos < size && (m_text[m_pos] == '\n' || m_text[m_pos] == '\r')) {
        if (m_text[m_pos] == '\n')
            ++m_line;
        ++m_pos;
    }
    if (m_pos >= size)
        return false;
    m_recordLine = m_line;

    std::string field;
    while (true) {
        field.clear();
        if (m_pos < size && m_text[m_pos] == '"') {
            ++m_pos;
            bool closed = false;
            while (m_pos < size) {
                const char c = m_text[m_pos++];
                if (c == '"') {
                    if (m_pos < size && m_text[m_pos] == '"') {
                        field += '"';
                        ++m_pos;
                    } else {
                        closed = true;
                        break;
                    }
                } else {
                    if (c == '\n')
                        ++m_line;
                    field += c;
                }
            }
            if (!closed && m_error.empty())
                m_error = "a quoted field is not closed";
            // Anything between the closing quote and the separator is a fault.
            const size_t stray = m_pos;
            while (m_pos < size && m_text[m_pos] != ',' && m_text[m_pos] != '\n'
                && m_text[m_pos] != '\r')
                ++m_pos;
            if (m_pos > stray && m_error.empty())
                m_error
                    = "text after a closing quote in field " + std::to_string(fields.size() + 1);
        } else {
            const size_t start = m_pos;
            while (m_pos < size && m_text[m_pos] != ',' && m_text[m_pos] != '\n'
                && m_text[m_pos] != '\r')
                ++m_pos;
            field.assign(m_text.substr(start, m_pos - start));
        }
        fields.push_back(field);

        if (m_pos >= size)
            return true;
        const char separator = m_text[m_pos++];
        if (separator == ',')
            continue;
        if (separator == '\r' && m_pos < size && m_text[m_pos] == '\n')
            ++m_pos;
        ++m_line;
        return true;
    }
}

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
