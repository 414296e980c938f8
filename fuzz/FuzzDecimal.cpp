// The strict number reader against a second reader written from the grammar: both accept or
// refuse the same texts and give the same value, bit for bit.
#include "ReferenceDecimal.h"
#include "model/Decimal.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> read = ParseDecimal(text);
    const std::optional<double> expected = ReferenceDecimal(text);
    const bool agree = read.has_value() == expected.has_value()
        && (!read || std::memcmp(&*read, &*expected, sizeof(double)) == 0);
    if (!agree) {
        std::fprintf(stderr, "ParseDecimal(\"%.*s\") gives %s%.17g, the grammar %s%.17g\n",
            int(size < 200 ? size : 200), text.data(), read ? "" : "refused ", read ? *read : 0.0,
            expected ? "" : "refused ", expected ? *expected : 0.0);
        std::abort();
    }
    return 0;
}
