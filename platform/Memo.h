#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// A value kept with what it was made from, made again only when one of those changes: a
// repaint shows the same few dozen texts, and a copy of a kept QString shares its characters
// where making it again allocates. The inputs compare by their bits, so 0 and -0 (which print
// differently) are different inputs, and a NaN equals itself.
template <typename T> class Memo {
public:
    static constexpr std::size_t MaxInputs = 8;

    template <typename Make, typename... Inputs>
    const T& get(Make&& make, Inputs... inputs)
    {
        static_assert(sizeof...(Inputs) <= MaxInputs, "a memo keeps at most eight inputs");
        const std::array<uint64_t, sizeof...(Inputs)> key { Bits(inputs)... };
        if (!m_made || m_count != key.size()
            || !std::equal(key.begin(), key.end(), m_key.begin())) {
            m_value = make();
            std::copy(key.begin(), key.end(), m_key.begin());
            m_count = key.size();
            m_made = true;
        }
        return m_value;
    }

private:
    template <typename Input> static uint64_t Bits(Input input)
    {
        if constexpr (std::is_same_v<Input, float>)
            return std::bit_cast<uint32_t>(input);
        else if constexpr (std::is_same_v<Input, double>)
            return std::bit_cast<uint64_t>(input);
        else if constexpr (std::is_enum_v<Input>)
            return uint64_t(std::underlying_type_t<Input>(input));
        else {
            static_assert(std::is_integral_v<Input>, "a memo's inputs are numbers");
            return uint64_t(input);
        }
    }

    T m_value {};
    std::array<uint64_t, MaxInputs> m_key {};
    std::size_t m_count = 0;
    bool m_made = false;
};
