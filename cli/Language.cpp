/*
 * Chooses the program's language, puts it in force and remembers it. Locale names from the system
 * or the settings are matched against a fixed list of codes. SetProgramLanguage then swaps the
 * translators, the default locale and the model's translate hook together, keeping the state in
 * the variables below. A start would ask PreferredLanguage for a code and hand it to
 * SetProgramLanguage, which does not store the choice itself; RememberLanguage does.
 */
#include "Language.h"

#include "model/Translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {

const QString LanguageKey = QStringLiteral("language");

QString Current = QStringLiteral("en");
// The application keeps bare pointers to installed translators, so these two own them for as long
// as they are installed.
std::unique_ptr<QTranslator> ProgramTranslator;
std::unique_ptr<QTranslator> QtTranslator;

std::string TranslateForModel(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

// Numbers shown follow the language chosen; where the system already speaks it (de_AT for
// German), its own regional conventions stay, and English keeps the system's as it always has.
QLocale LocaleFor(const QString& code)
{
    const QLocale system = QLocale::system();
    if (code == QLatin1String("en"))
        return system;
    // A two-letter code names no territory, so any system locale of that language is kept. With
    // "pt_BR" the territory counts too: a pt_PT system gets Brazilian number formats.
    const QLocale wanted(code);
    if (system.language() == wanted.language()
        && (code.size() == 2 || system.territory() == wanted.territory()))
        return system;
    return wanted;
}

} // namespace

const QList<ProgramLanguage>& ProgramLanguages()
{
    // A code is also part of the translation file's name and the value kept in the settings, so
    // changing one here means changing the file and losing saved choices.
    static const QList<ProgramLanguage> languages {
        { QStringLiteral("en"), QStringLiteral("English") },
        { QStringLiteral("es"), QStringLiteral("Español") },
        { QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)") },
        { QStringLiteral("de"), QStringLiteral("Deutsch") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
        { QStringLiteral("it"), QStringLiteral("Italiano") },
    };
    return languages;
}

QString MatchLanguage(const QString& name)
{
    // "de_DE.UTF-8@euro" -> "de_DE"; "pt-BR" -> "pt_BR".
    QString locale = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    locale.replace(QLatin1Char('-'), QLatin1Char('_'));
    // The language part alone decides, in lower case: "de_CH" and "DE" both give "de".
    const QString language = locale.section(QLatin1Char('_'), 0, 0).toLower();
    if (language.isEmpty())
        return QString();
    for (const ProgramLanguage& known : ProgramLanguages()) {
        // Any Portuguese reads the Brazilian translation, the only one there is.
        if (known.code.section(QLatin1Char('_'), 0, 0) == language)
            return known.code;
    }
    return QString();
}

QString EnvironmentLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // "C" and "POSIX" are the absence of a choice: English.
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return QStringLiteral("en");
        // A language the program lacks is passed over for the next one: "nl_NL", "fr_FR" gives
        // "fr".
        if (const QString code = MatchLanguage(name); !code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

QString EnvironmentLanguage() { return EnvironmentLanguage(QLocale::system().uiLanguages()); }

QString TranslationFile(const QString& code)
{
    return QStringLiteral(":/i18n/arven_%1.qm").arg(code);
}

bool SetProgramLanguage(const QString& code)
{
    // Takes exact codes, not locale names: "pt" matches "pt_BR" and so is refused. Nothing has
    // been changed yet, so the language in force stays.
    if (MatchLanguage(code) != code)
        return false;
    // Removed before being destroyed below, so the application is not left pointing at a dead
    // translator.
    if (ProgramTranslator)
        QCoreApplication::removeTranslator(ProgramTranslator.get());
    if (QtTranslator)
        QCoreApplication::removeTranslator(QtTranslator.get());
    ProgramTranslator.reset();
    QtTranslator.reset();
    // Set before the new translators go in, because installing one notifies the windows and they
    // may format numbers at once.
    QLocale::setDefault(LocaleFor(code));
    if (code != QLatin1String("en")) {
        auto program = std::make_unique<QTranslator>();
        // Ownership moves over only when both loading and installing succeed. Otherwise the
        // translator is dropped, the source texts show through, and the call still returns true.
        if (program->load(TranslationFile(code)) && QCoreApplication::installTranslator(program.get()))
            ProgramTranslator = std::move(program);
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            && QCoreApplication::installTranslator(qt.get()))
            QtTranslator = std::move(qt);
    }
    Current = code;
    SetTranslateHook(code == QLatin1String("en") ? nullptr : &TranslateForModel);
    // Installing or removing a translator tells every window; English with none installed
    // before must tell them too.
    if (QCoreApplication::instance()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    return true;
}

QString CurrentProgramLanguage() { return Current; }

QString PreferredLanguage()
{
    // A saved value that is not an exact code is ignored in favour of the environment. QSettings
    // finds its store by the application's names, which must be set before this.
    const QString chosen = QSettings().value(LanguageKey).toString();
    if (!chosen.isEmpty() && MatchLanguage(chosen) == chosen)
        return chosen;
    return EnvironmentLanguage();
}

void RememberLanguage(const QString& code) { QSettings().setValue(LanguageKey, code); }
