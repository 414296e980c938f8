#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

// Reads the members of one JSON object strictly. The first fault is kept, naming the field by
// its dotted path ("task.h_cm") and the reason; after it every read gives a default, so a
// reader is written as straight code and checks failed() once at the end. Members it is not
// asked about are ignored.
class JsonFieldReader {
public:
    explicit JsonFieldReader(const QJsonObject& object);

    bool failed() const { return !m_error->isEmpty(); }
    // "field "task.h_cm" must be a number"; empty while nothing failed.
    const QString& error() const { return *m_error; }

    bool has(std::string_view key) const;
    JsonFieldReader object(std::string_view key) const;
    QString string(std::string_view key) const;
    // A finite number that fits a 32-bit float, rounded to the nearest float.
    float number(std::string_view key) const;
    // As number, kept as the double the file gives.
    double real(std::string_view key) const;
    int integer(std::string_view key) const;
    bool boolean(std::string_view key) const;
    // true or false; a member that is absent gives `absent`.
    bool optionalFlag(std::string_view key, bool absent) const;
    // The elements of an array of objects, each read as "key[i]".
    std::vector<JsonFieldReader> objects(std::string_view key) const;
    // The index of the text among the choices.
    int choice(std::string_view key, std::span<const std::string_view> choices) const;
    // As choice, with null giving -1.
    int choiceOrNull(std::string_view key, std::span<const std::string_view> choices) const;

    // Records a fault of the field ("must be ...", "is ..."), unless one was recorded before.
    void fail(std::string_view key, const QString& reason) const;
    QString fieldName(std::string_view key) const;

private:
    JsonFieldReader(const QJsonObject& object, QString path, std::shared_ptr<QString> error);
    // The member, or an undefined value after recording that it is missing.
    QJsonValue member(std::string_view key) const;

    QJsonObject m_object;
    QString m_path;
    std::shared_ptr<QString> m_error;
};

// A number as short as it reads back, for messages about it.
QString NumberText(double value);
