#pragma once

#include "model/Translate.h"

#include <QCoreApplication>
#include <QString>

// A fixed text in the language in force, translated once per language: every repaint draws
// it, and making it anew each time would cost an allocation per text and paint. Mark the text
// for lupdate with QT_TRANSLATE_NOOP where it is given.
class TranslatedText {
public:
    TranslatedText(const char* context, const char* text)
        : m_context(context)
        , m_source(text)
    {
    }

    const QString& operator()() const
    {
        if (!m_made || m_generation != LanguageGeneration()) {
            m_text = QCoreApplication::translate(m_context, m_source);
            m_generation = LanguageGeneration();
            m_made = true;
        }
        return m_text;
    }

private:
    const char* m_context;
    const char* m_source;
    mutable QString m_text;
    mutable unsigned m_generation = 0;
    mutable bool m_made = false;
};
