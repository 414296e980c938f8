#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// What an owner tells whoever listens: each callback runs in the order it was connected. A
// callback may connect another; that one runs from the next time on.
class Signal {
public:
    void connect(std::function<void()> slot) { m_slots.push_back(std::move(slot)); }
    void operator()() const
    {
        const std::size_t count = m_slots.size();
        for (std::size_t k = 0; k < count; ++k)
            m_slots[k]();
    }

private:
    std::vector<std::function<void()>> m_slots;
};
