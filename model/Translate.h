#pragma once

#include <string>
#include <string_view>
#include <initializer_list>

// The model is plain C++: its sentences are translated through a hook the Qt layers set to
// QCoreApplication::translate. Unset, every text stays as written (English).
using TranslateHook = std::string (*)(const char* context, const char* text);
void SetTranslateHook(TranslateHook hook);

// The text in the language in force; lupdate reads Tr(context, text) as translate(context,
// text) (the build passes -tr-function-alias translate+=Tr).
std::string Tr(const char* context, const char* text);

// True while a translation is in force (the hook is set): the program is not in English.
bool TranslationsInForce();

// Counts the changes of language, so a text kept with its inputs is made again after one.
unsigned LanguageGeneration();
void LanguageChanged();

// A translatable pattern with its arguments put in: "%1" ... "%9" stand for them, in any order
// a translation needs ("%%" is a lone "%").
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

// Marks a text for lupdate where Qt's own macro is not available; the text is translated later.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
