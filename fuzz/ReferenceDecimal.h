#pragma once

#include <optional>
#include <string_view>

// A second reader of typed numbers, written from the grammar alone and sharing no code with
// ParseDecimal: a character-class state machine, then the exact decimal value rounded once by
// the C library. A value beyond the double range is refused; one too small to tell from zero
// reads as a zero of its sign.
std::optional<double> ReferenceDecimal(std::string_view text);
