#include "JsonFields.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <optional>

namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString ChoiceList(std::span<const std::string_view> choices)
{
    QStringList texts;
    for (std::string_view choice : choices)
        texts.append(QLatin1Char('"') + Utf8(choice) + QLatin1Char('"'));
    return texts.join(QStringLiteral(", "));
}

// The float nearest to the number's shortest text, or nothing when it is beyond the float range.
// A float written as its shortest decimal reads back as a double that prints as that same
// decimal, so this undoes the rounding through double, which can miss the float by one step
// (and would refuse FLT_MAX, whose shortest decimal lies just above it).
std::optional<float> NearestFloat(double value)
{
    // The shortest text of a double takes at most 24 characters, so the buffer suffices.
    char buffer[32];
    const std::to_chars_result text = std::to_chars(buffer, buffer + sizeof buffer, value);
    float result = 0;
    if (std::from_chars(buffer, text.ptr, result).ec == std::errc::result_out_of_range) {
        // from_chars gives the same error for too large and too small, and the magnitude tells
        // them apart: 1e39 gives nothing, 1e-50 becomes 0.
        if (std::fabs(value) > 1)
            return std::nullopt;
        return static_cast<float>(value); // below the smallest float: zero or a subnormal
    }
    return result;
}

} // namespace

// The shortest decimal that reads back as the same double, so 0.1 prints as 0.1. to_chars adds no
// terminating zero, hence the explicit length.
QString NumberText(double value)
{
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

JsonFieldReader::JsonFieldReader(const QJsonObject& object)
    : JsonFieldReader(object, QString(), std::make_shared<QString>())
{
}

JsonFieldReader::JsonFieldReader(
    const QJsonObject& object, QString path, std::shared_ptr<QString> error)
    : m_object(object)
    , m_path(std::move(path))
    , m_error(std::move(error))
{
}

// Path "tasks[0]" and key "h_cm" give "tasks[0].h_cm"; at the top level the key stands alone.
QString JsonFieldReader::fieldName(std::string_view key) const
{
    return m_path.isEmpty() ? Utf8(key) : m_path + QLatin1Char('.') + Utf8(key);
}

// The first fault stays, so later ones that merely follow from it cannot hide the cause.
void JsonFieldReader::fail(std::string_view key, const QString& reason) const
{
    if (failed())
        return;
    *m_error = QStringLiteral("field \"%1\" %2").arg(fieldName(key), reason);
}

bool JsonFieldReader::has(std::string_view key) const { return m_object.contains(Utf8(key)); }

// Undefined tells the getters that the missing member is already reported. A JSON null is returned
// as it is and fails their type checks instead.
QJsonValue JsonFieldReader::member(std::string_view key) const
{
    const auto found = m_object.constFind(Utf8(key));
    if (found == m_object.constEnd()) {
        fail(key, QStringLiteral("is missing"));
        return QJsonValue(QJsonValue::Undefined);
    }
    return found.value();
}

// After a fault the returned reader holds an empty object. Its getters then find nothing, but
// their complaints are dropped because the error is already set.
JsonFieldReader JsonFieldReader::object(std::string_view key) const
{
    const QJsonValue value = member(key);
    if (!value.isObject() && !value.isUndefined())
        fail(key, QStringLiteral("must be an object"));
    return JsonFieldReader(value.toObject(), fieldName(key), m_error);
}

QString JsonFieldReader::string(std::string_view key) const
{
    const QJsonValue value = member(key);
    if (!value.isString() && !value.isUndefined())
        fail(key, QStringLiteral("must be a text"));
    return value.toString();
}

float JsonFieldReader::number(std::string_view key) const
{
    const QJsonValue value = member(key);
    if (value.isUndefined())
        return 0;
    if (!value.isDouble()) {
        fail(key, QStringLiteral("must be a number"));
        return 0;
    }
    const double number = value.toDouble();
    if (!std::isfinite(number)) {
        fail(key, QStringLiteral("must be a finite number"));
        return 0;
    }
    const std::optional<float> stored = NearestFloat(number);
    if (!stored) {
        fail(key,
            QStringLiteral("is %1, beyond the range of a 32-bit float").arg(NumberText(number)));
        return 0;
    }
    return *stored;
}

// Absence is no fault here, but a null is, since the member is then present and not a boolean.
// After an earlier fault the field is not looked at.
bool JsonFieldReader::optionalFlag(std::string_view key, bool absent) const
{
    if (failed() || !has(key))
        return absent;
    const QJsonValue value = m_object.value(Utf8(key));
    if (!value.isBool()) {
        fail(key, QStringLiteral("must be true or false"));
        return absent;
    }
    return value.toBool();
}

// number() is called for its checks alone and its float is dropped: 0.1 comes back as the double
// 0.1, not as 0.10000000149. An earlier fault in any field also makes this return 0.
double JsonFieldReader::real(std::string_view key) const
{
    static_cast<void>(number(key));
    return failed() ? 0.0 : m_object.value(Utf8(key)).toDouble();
}

std::vector<JsonFieldReader> JsonFieldReader::objects(std::string_view key) const
{
    std::vector<JsonFieldReader> elements;
    const QJsonValue value = member(key);
    if (value.isUndefined())
        return elements;
    if (!value.isArray()) {
        fail(key, QStringLiteral("must be a list"));
        return elements;
    }
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString path = QStringLiteral("%1[%2]").arg(fieldName(key)).arg(i);
        if (!array[i].isObject()) {
            // The path is already complete, and fail() would put m_path in front of it again.
            if (!failed())
                *m_error = QStringLiteral("field \"%1\" must be an object").arg(path);
            // One bad element empties the whole list, so callers never loop over part of it.
            return {};
        }
        elements.push_back(JsonFieldReader(array[i].toObject(), path, m_error));
    }
    return elements;
}

int JsonFieldReader::integer(std::string_view key) const
{
    const QJsonValue value = member(key);
    if (value.isUndefined())
        return 0;
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::trunc(number) || std::fabs(number) > 1e9) {
        fail(key, QStringLiteral("must be a whole number"));
        return 0;
    }
    return int(number);
}

bool JsonFieldReader::boolean(std::string_view key) const
{
    const QJsonValue value = member(key);
    if (!value.isBool() && !value.isUndefined())
        fail(key, QStringLiteral("must be true or false"));
    return value.toBool();
}

// Gives the position in choices of the text that matches exactly, case included. A fault gives 0
// too, the same as the first choice, so only failed() tells them apart.
int JsonFieldReader::choice(std::string_view key, std::span<const std::string_view> choices) const
{
    const QJsonValue value = member(key);
    if (value.isUndefined())
        return 0;
    if (value.isString()) {
        const QString text = value.toString();
        for (size_t i = 0; i < choices.size(); ++i) {
            if (text == Utf8(choices[i]))
                return int(i);
        }
        fail(key, QStringLiteral("is \"%1\", not one of %2").arg(text, ChoiceList(choices)));
        return 0;
    }
    fail(key, QStringLiteral("must be one of %1").arg(ChoiceList(choices)));
    return 0;
}

// Null must be written out to give -1. A missing member is not null: it passes both tests and
// choice() reports it as missing.
int JsonFieldReader::choiceOrNull(
    std::string_view key, std::span<const std::string_view> choices) const
{
    if (m_object.value(Utf8(key)).isNull())
        return -1;
    if (has(key) && !m_object.value(Utf8(key)).isString()) {
        fail(key, QStringLiteral("must be null or one of %1").arg(ChoiceList(choices)));
        return -1;
    }
    return choice(key, choices);
}
