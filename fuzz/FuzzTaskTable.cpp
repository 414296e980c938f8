// The --compute table reader: any text gives a well-formed CSV result with one line per good
// row and one message per bad one (a bad row is left out whole), each message naming the file.
#include "cli/ComputeCommand.h"
#include "document/Csv.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* why, const std::string& detail)
{
    std::fprintf(stderr, "%s\n%s\n", why, detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string out;
    std::string err;
    const bool ok = ComputeTaskTable(QStringLiteral("fuzz.csv"), text, out, err);
    if (ok != err.empty())
        Fail(ok ? "success with messages" : "failure without a message", err);

    size_t messages = 0;
    for (size_t at = 0; at < err.size(); at = err.find('\n', at) + 1) {
        if (err.compare(at, 10, "fuzz.csv: ") != 0)
            Fail("a message that does not name the file", err);
        ++messages;
        if (err.find('\n', at) == std::string::npos)
            Fail("a message without its line break", err);
    }

    // The result reads back as CSV: a header, then rows as wide as it.
    CsvReader result(out);
    std::vector<std::string> fields;
    size_t width = 0;
    size_t rows = 0;
    while (result.next(fields)) {
        if (!result.error().empty())
            Fail("the result is not CSV", result.error());
        if (rows == 0)
            width = fields.size();
        else if (fields.size() != width)
            Fail("a result row of another width", out);
        ++rows;
    }

    // Every record of the input is either a result row or a message.
    CsvReader input(text);
    size_t records = 0;
    while (input.next(fields))
        ++records;
    if (rows > 0 && rows - 1 + messages != records - 1)
        Fail("rows lost or doubled", out + err);
    return 0;
}
