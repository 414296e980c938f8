#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// Writes JSON with the members in the order they are given (QJsonObject would sort them).
// Indented: one member per line, two spaces per level, as the assessment file is kept.
// Compact: one line, ", " and ": " between the parts, as the command line prints results.
// Floats are written as the shortest decimal that reads back to the same float; a value that
// is not finite is written as null.
class JsonWriter {
public:
    enum class Style { Indented, Compact };
    explicit JsonWriter(Style style = Style::Indented);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Names the next value of the current object.
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const QString& text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(float number);
    // The shortest decimal that reads back as this double; null when it is not finite.
    void value(double number);
    void value(int number);
    void value(bool flag);
    void null();

    template <typename T> void member(std::string_view name, const T& v)
    {
        key(name);
        value(v);
    }

    // The text written so far; a finished indented document ends with a newline.
    const std::string& text() const { return m_out; }

private:
    void newLine();
    // Separates an element of an array from the one before it.
    void beforeValue();

    std::string m_out;
    Style m_style;
    std::vector<bool> m_empty; // per open object or array: no member yet
    std::vector<bool> m_array; // per open object or array: it is an array
};

// Appends text as a quoted JSON string.
void AppendJsonString(std::string& out, std::string_view text);
// Appends the shortest decimal that reads back as this float.
void AppendShortestFloat(std::string& out, float number);
