#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The languages the program speaks and the one in force. English is the source language: it
// has no translation file, and choosing it removes the others.
struct ProgramLanguage {
    QString code; // "en", "es", "pt_BR", "de", "fr", "it"
    QString nativeName; // the language named in itself: "Deutsch"
};
const QList<ProgramLanguage>& ProgramLanguages();

// The program's language for a code or a locale name ("de_DE.UTF-8", "pt-BR", "pt", "it_CH"),
// or an empty string when it speaks none of it.
QString MatchLanguage(const QString& name);
// The first of the environment's languages the program speaks (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as Qt reads them), or "en".
QString EnvironmentLanguage();
QString EnvironmentLanguage(const QStringList& uiLanguages);

// Installs the program's translation and Qt's own (for the standard dialogs) for a language,
// removing those of the one before; the model's sentences follow. Needs the application object.
// Every window gets a LanguageChange event. False for a language the program does not speak.
bool SetProgramLanguage(const QString& code);
QString CurrentProgramLanguage();

// The language chosen in View > Language, remembered in the settings, else the environment's.
QString PreferredLanguage();
void RememberLanguage(const QString& code);

// Where the embedded translations live (":/i18n/arven_de.qm").
QString TranslationFile(const QString& code);
