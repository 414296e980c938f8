/*
 * Checks a text against the JSON grammar in one recursive pass, building no document, and returns
 * the first fault found or an empty string. The scan starts at value, which picks a reader by the
 * next byte; object and array call value again for what they hold. The readers share the byte
 * position, the path of keys and indexes leading to the current value, and the fault text. The
 * first failure is passed straight up through all callers, so nothing is read after it and its
 * message stands.
 */
#include "StrictJson.h"

#include <QCoreApplication>
#include <QSet>

#include <vector>

namespace {

// Far deeper than any assessment; bounds the recursion, whatever the file.
constexpr int MaxDepth = 256;

// Each reader starts with m_pos on the first byte of its part and, on success, leaves it just past
// the last. A false result means m_fault is set and the caller must return false too; digits is
// the exception, leaving the message to its caller.
class Scanner {
public:
    explicit Scanner(const QByteArray& text)
        : m_text(text)
    {
        // Byte positions in messages still count the three bytes of the mark.
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    }

    QString run()
    {
        skipSpace();
        if (!value(0))
            return m_fault;
        skipSpace();
        if (m_pos < m_text.size())
            syntax(QCoreApplication::translate("StrictJson", "text after the end of the document"));
        return m_fault;
    }

private:
    int peek() const
    {
        // Bytes are widened as unsigned, so 0xFF gives 255 and cannot be taken for the -1 that
        // marks the end.
        return m_pos < m_text.size() ? static_cast<unsigned char>(m_text[m_pos]) : -1;
    }

    bool syntax(const QString& what)
    {
        m_fault = QCoreApplication::translate("StrictJson", "is not JSON (%1 at byte %2)").arg(what).arg(m_pos);
        return false;
    }

    void skipSpace()
    {
        while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')
            ++m_pos;
    }

    bool literal(const char* word)
    {
        const qsizetype start = m_pos;
        for (const char* c = word; *c; ++c, ++m_pos) {
            if (peek() != *c) {
                // Back to the start, so that for "trux" the message points at the "t" and not at
                // the "x". What follows a complete word is left to the caller: in "truex" the "x"
                // fails as a missing separator or as text after the end.
                m_pos = start;
                return syntax(QCoreApplication::translate("StrictJson", "a value is expected"));
            }
        }
        return true;
    }

    bool digits()
    {
        // At least one digit is required; without one the position stays put and no fault is
        // recorded, since each caller words its own.
        if (peek() < '0' || peek() > '9')
            return false;
        while (peek() >= '0' && peek() <= '9')
            ++m_pos;
        return true;
    }

    bool number()
    {
        if (peek() == '-')
            ++m_pos;
        if (peek() == '.')
            return syntax(QCoreApplication::translate("StrictJson", "a digit is expected before \".\""));
        // A zero must stand alone before the fraction or exponent: "0.5" and "0e1" pass, "01"
        // stops at its second digit.
        if (peek() == '0') {
            ++m_pos;
            if (peek() >= '0' && peek() <= '9')
                return syntax(QCoreApplication::translate("StrictJson", "a number has a leading zero"));
        } else if (!digits()) {
            return syntax(QCoreApplication::translate("StrictJson", "a digit is expected"));
        }
        if (peek() == '.') {
            ++m_pos;
            if (!digits())
                return syntax(QCoreApplication::translate("StrictJson", "a digit is expected after \".\""));
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!digits())
                return syntax(QCoreApplication::translate("StrictJson", "a digit is expected in the exponent"));
        }
        return true;
    }

    // Only called for the escapes listed in string; a quote, a backslash and a slash stand for
    // themselves and take the default.
    static int Unescaped(int escape)
    {
        switch (escape) {
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return escape;
        }
    }

    static int hexDigit(int c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // One UTF-8 sequence, well formed (no overlong form, no surrogate, nothing above U+10FFFF).
    bool utf8(QString* decoded)
    {
        // Kept so that a fault points at the lead byte and a good sequence can be decoded as a
        // whole.
        const qsizetype start = m_pos;
        const int lead = peek();
        int length = 0;
        int low = 0x80;
        int high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // Only the second byte has a narrower range. After E0 it starts at A0, as E0 80 80
            // would be an overlong form; after ED it ends at 9F, as ED A0 80 would be the
            // surrogate U+D800.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
            // U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return syntax(QCoreApplication::translate("StrictJson", "a text is not valid UTF-8"));
        }
        ++m_pos;
        for (int i = 1; i < length; ++i, ++m_pos) {
            const int c = peek();
            // A sequence cut off by the end of the text fails here too, as peek then gives -1.
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) {
                m_pos = start;
                return syntax(QCoreApplication::translate("StrictJson", "a text is not valid UTF-8"));
            }
        }
        if (decoded)
            decoded->append(QString::fromUtf8(m_text.constData() + start, length));
        return true;
    }

    // A text in quotes; decoded is filled for a key, so that "a" and "\u0061" are one key.
    bool string(QString* decoded)
    {
        ++m_pos; // the opening quote
        // A "\u" escape of a high surrogate must be followed at once by one of a low surrogate:
        // a half pair is no character, and could not be written back as it was read.
        bool halfPair = false;
        const auto unpaired = [this] {
            return syntax(QCoreApplication::translate(
                "StrictJson", "a \"\\u\" escape is half of a surrogate pair"));
        };
        while (true) {
            const int c = peek();
            if (c < 0)
                return syntax(QCoreApplication::translate("StrictJson", "a text is not closed"));
            // This comes before the closing quote and plain characters are handled, so a half pair
            // cannot be left behind by either.
            if (halfPair && !(c == '\\' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == 'u'))
                return unpaired();
            if (c == '"') {
                ++m_pos;
                return true;
            }
            if (c < 0x20)
                return syntax(QCoreApplication::translate("StrictJson", "a control character (0x%1) inside a text must be "
                                             "written as an escape")
                                  .arg(c, 2, 16, QLatin1Char('0')));
            if (c >= 0x80) {
                if (!utf8(decoded))
                    return false;
                // utf8 has already moved past the whole sequence.
                continue;
            }
            ++m_pos;
            if (c != '\\') {
                if (decoded)
                    decoded->append(QChar(c));
                continue;
            }
            const int escape = peek();
            switch (escape) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                ++m_pos;
                if (decoded)
                    decoded->append(QChar(Unescaped(escape)));
                break;
            case 'u': {
                ++m_pos;
                int code = 0;
                for (int i = 0; i < 4; ++i, ++m_pos) {
                    const int digit = hexDigit(peek());
                    if (digit < 0)
                        return syntax(QCoreApplication::translate("StrictJson", "\"\\u\" needs four hexadecimal digits"));
                    code = code * 16 + digit;
                }
                const bool high = code >= 0xD800 && code <= 0xDBFF;
                const bool low = code >= 0xDC00 && code <= 0xDFFF;
                if (low != halfPair)
                    return unpaired();
                halfPair = high;
                // UTF-16 units, so that a pair of escapes and the same character as UTF-8
                // give one key.
                if (decoded)
                    decoded->append(QChar(char16_t(code)));
                break;
            }
            default:
                // Back to the backslash, so that the position names the start of the escape.
                --m_pos;
                return syntax(
                    QCoreApplication::translate("StrictJson", "\"\\%1\" is not an escape")
                        .arg(escape >= 0x20 && escape < 0x7f ? QChar(escape) : QChar(u'?')));
            }
        }
    }

    // Joins the parts with dots, except before an index: "tasks", "[2]" and "h_cm" give
    // tasks[2].h_cm.
    QString path() const
    {
        QString text;
        for (const QString& part : m_path) {
            if (!text.isEmpty() && !part.startsWith(QLatin1Char('[')))
                text += QLatin1Char('.');
            text += part;
        }
        return text;
    }

    bool object(int depth)
    {
        ++m_pos;
        skipSpace();
        // The empty object is settled here, so that the loop can demand a key each time round;
        // this is what refuses a comma before the closing brace.
        if (peek() == '}') {
            ++m_pos;
            return true;
        }
        QSet<QString> keys;
        while (true) {
            if (peek() != '"')
                return syntax(QCoreApplication::translate("StrictJson", "a key in quotes is expected"));
            QString key;
            if (!string(&key))
                return false;
            // Pushed before the duplicate test, so that path() in the message ends with the
            // repeated key. Keys are compared decoded and only within this object.
            m_path.push_back(key);
            if (keys.contains(key)) {
                m_fault = QCoreApplication::translate("StrictJson", "field \"%1\" is given twice").arg(path());
                return false;
            }
            keys.insert(key);
            skipSpace();
            if (peek() != ':')
                return syntax(QCoreApplication::translate("StrictJson", "\":\" is expected"));
            ++m_pos;
            skipSpace();
            if (!value(depth + 1))
                return false;
            // Popped only after success; after a fault the scan ends and the path is not used
            // again.
            m_path.pop_back();
            skipSpace();
            if (peek() == '}') {
                ++m_pos;
                return true;
            }
            if (peek() != ',')
                return syntax(QCoreApplication::translate("StrictJson", "\",\" or \"}\" is expected"));
            ++m_pos;
            skipSpace();
        }
    }

    bool array(int depth)
    {
        ++m_pos;
        skipSpace();
        if (peek() == ']') {
            ++m_pos;
            return true;
        }
        for (int index = 0;; ++index) {
            m_path.push_back(QStringLiteral("[%1]").arg(index));
            // After a comma a value must follow, so "[1,]" fails at the bracket with "a value is
            // expected".
            if (!value(depth + 1))
                return false;
            m_path.pop_back();
            skipSpace();
            if (peek() == ']') {
                ++m_pos;
                return true;
            }
            if (peek() != ',')
                return syntax(QCoreApplication::translate("StrictJson", "\",\" or \"]\" is expected"));
            ++m_pos;
            skipSpace();
        }
    }

    bool value(int depth)
    {
        // The outermost value has depth 0, and each member or element is one deeper than its
        // container.
        if (depth > MaxDepth)
            return syntax(QCoreApplication::translate("StrictJson", "values nested deeper than %1 levels").arg(MaxDepth));
        switch (peek()) {
        case '{':
            return object(depth);
        case '[':
            return array(depth);
        case '"':
            return string(nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        case '-':
        // No number starts with a point, but number() gives ".5" a more exact message than the
        // default would.
        case '.':
            return number();
        default:
            if (peek() >= '0' && peek() <= '9')
                return number();
            return syntax(QCoreApplication::translate("StrictJson", "a value is expected"));
        }
    }

    // A reference, not a copy: the text must outlive the scanner, as it does in StrictJsonFault.
    const QByteArray& m_text;
    qsizetype m_pos = 0;
    std::vector<QString> m_path;
    QString m_fault;
};

} // namespace

QString StrictJsonFault(const QByteArray& text) { return Scanner(text).run(); }
