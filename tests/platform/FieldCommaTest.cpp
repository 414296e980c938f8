// The entry fields of a language with a decimal comma take "12,5" as well as "12.5"; in English
// a comma stays an error, as it always was.
#include "TestSupport.h"

#include "model/Translate.h"
#include "platform/Numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

std::string Same(const char*, const char* text) { return text; }

struct Case {
    const char* text;
    std::optional<double> english;
    std::optional<double> german;
};

} // namespace

TEST(FieldComma, ALoneCommaIsThePointOnlyInALanguageThatWritesOne)
{
    const Case cases[] = {
        { "12.5", 12.5, 12.5 },
        { "12,5", std::nullopt, 12.5 },
        { ",5", std::nullopt, 0.5 },
        { "-3,25", std::nullopt, -3.25 },
        { "1,234.5", std::nullopt, std::nullopt }, // a thousands comma is no decimal one
        { "1,2,3", std::nullopt, std::nullopt },
        { "12,5e1", std::nullopt, 125.0 },
        { "abc", std::nullopt, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadNumber(QString::fromLatin1(c.text)), c.english) << c.text;

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The German locale alone, the program still in English: as before.
    EXPECT_EQ(ReadNumber(QStringLiteral("12,5")), std::nullopt);
    SetTranslateHook(&Same);
    for (const Case& c : cases)
        EXPECT_EQ(ReadNumber(QString::fromLatin1(c.text)), c.german) << c.text;
    // A language that writes a point reads a comma as an error.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));
    EXPECT_EQ(ReadNumber(QStringLiteral("12,5")), std::nullopt);
    SetTranslateHook(nullptr);
    QLocale::setDefault(QLocale::system());
}
