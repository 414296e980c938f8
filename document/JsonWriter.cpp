/*
 * Builds JSON text by appending to one string, choosing separators from two stacks that hold one
 * entry per open object or array. Beginning a container pushes onto both stacks and ending it pops
 * both, so begin and end calls must pair up. Inside an object a value needs a key call first, and
 * key writes the comma; inside an array beforeValue writes it when a value or nested container
 * starts. The caller must keep this order, as the methods do not check it.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>

void AppendJsonString(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += Hex[(c >> 4) & 0xf];
                out += Hex[c & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void AppendShortestFloat(std::string& out, float number)
{
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, result.ptr);
}

JsonWriter::JsonWriter(Style style)
    : m_style(style)
{
}

void JsonWriter::newLine()
{
    if (m_style == Style::Compact)
        return;
    m_out += '\n';
    // One entry per container still open: a member two levels deep gets four spaces.
    m_out.append(2 * m_empty.size(), ' ');
}

void JsonWriter::key(std::string_view name)
{
    if (!m_empty.empty()) {
        if (!m_empty.back())
            m_out += m_style == Style::Compact ? ", " : ",";
        m_empty.back() = false;
        newLine();
    }
    AppendJsonString(m_out, name);
    m_out += ": ";
}

void JsonWriter::beforeValue()
{
    // In an object key has already written the separator.
    if (m_array.empty() || !m_array.back())
        return;
    if (!m_empty.back())
        m_out += m_style == Style::Compact ? ", " : ",";
    m_empty.back() = false;
    newLine();
}

void JsonWriter::beginObject()
{
    beforeValue();
    m_out += '{';
    m_empty.push_back(true);
    m_array.push_back(false);
}

void JsonWriter::endObject()
{
    // Read before the pop discards it. newLine comes after the pop so that the brace is indented
    // like the line that opened the object; an empty object stays {}.
    const bool empty = m_empty.back();
    m_empty.pop_back();
    m_array.pop_back();
    if (!empty)
        newLine();
    m_out += '}';
    if (m_empty.empty() && m_style == Style::Indented)
        m_out += '\n';
}

void JsonWriter::beginArray()
{
    beforeValue();
    m_out += '[';
    m_empty.push_back(true);
    m_array.push_back(true);
}

void JsonWriter::endArray()
{
    const bool empty = m_empty.back();
    m_empty.pop_back();
    m_array.pop_back();
    if (!empty)
        newLine();
    m_out += ']';
    if (m_empty.empty() && m_style == Style::Indented)
        m_out += '\n';
}

void JsonWriter::value(std::string_view text)
{
    beforeValue();
    AppendJsonString(m_out, text);
}

void JsonWriter::value(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    value(std::string_view(utf8.constData(), size_t(utf8.size())));
}

void JsonWriter::value(float number)
{
    beforeValue();
    // Must be formatted as a float: 0.1f gives 0.1, but widened to double it would give
    // 0.10000000149011612.
    if (std::isfinite(number))
        AppendShortestFloat(m_out, number);
    else
        m_out += "null";
}

void JsonWriter::value(double number)
{
    beforeValue();
    if (!std::isfinite(number)) {
        m_out += "null";
        return;
    }
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, number);
    m_out.append(buffer, result.ptr);
}

void JsonWriter::value(int number)
{
    beforeValue();
    m_out += std::to_string(number);
}

void JsonWriter::value(bool flag)
{
    beforeValue();
    m_out += flag ? "true" : "false";
}

void JsonWriter::null()
{
    beforeValue();
    m_out += "null";
}
