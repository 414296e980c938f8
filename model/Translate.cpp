/*
 * Passes texts through one process-wide function pointer, counts language changes so that kept
 * texts can be recognised as stale, and fills numbered placeholders into patterns.
 */
#include "Translate.h"

#include <vector>

namespace {

TranslateHook Hook = nullptr;
unsigned Generation = 0;

} // namespace

void SetTranslateHook(TranslateHook hook)
{
    Hook = hook;
    ++Generation;
}

std::string Tr(const char* context, const char* text)
{
    return Hook ? Hook(context, text) : std::string(text);
}

bool TranslationsInForce() { return Hook != nullptr; }

unsigned LanguageGeneration() { return Generation; }

void LanguageChanged() { ++Generation; }

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> values(args);
    std::string text;
    text.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                text += '%';
                ++i;
                continue;
            }
            // A placeholder has one digit: with two values "%3" stays as written, and "%12" gives
            // the first value followed by "2". Inserted values are not scanned again, so a "%1"
            // inside one stays literal.
            if (next >= '1' && next <= '9' && std::size_t(next - '1') < values.size()) {
                text += values[std::size_t(next - '1')];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}
