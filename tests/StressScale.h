#pragma once

#include <cstdlib>
#include <string_view>

// Stress counts: the full count when ARVEN_STRESS=full (CI's sanitizer run), a small share of
// it otherwise so the normal test run stays quick.
inline int StressCount(int full)
{
    const char* mode = std::getenv("ARVEN_STRESS");
    if (mode && std::string_view(mode) == "full")
        return full;
    return full / 50 > 0 ? full / 50 : 1;
}
