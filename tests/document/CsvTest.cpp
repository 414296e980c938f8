/*
 * Checks the path from CSV text to a lifting task. CsvReader splits text, given whole or pulled
 * from a source in pieces, into records with a line number and an error; AppendCsvField does the
 * quoting for the way back. ReadTaskHeader then turns the first record's names into columns, and
 * ReadTaskRow needs those columns to know what each later cell means. Faults are reported as text,
 * and the tests compare that text as well as the values.
 */
#include "document/Csv.h"
#include "document/TaskTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// What the reader reports after one call of next(). The line is the one the record starts on,
// counted from 1, and the error is empty for a well-formed record.
struct Record {
    int line;
    std::vector<std::string> fields;
    std::string error;
};

// A malformed record does not end the loop, since next() still returns true for it. Line, fields
// and error are copied at once because the following next() replaces them.
std::vector<Record> ReadAll(std::string_view text)
{
    CsvReader reader(text);
    std::vector<Record> records;
    std::vector<std::string> fields;
    while (reader.next(fields))
        records.push_back({ reader.line(), fields, reader.error() });
    return records;
}

TEST(Csv, ReadsQuotedFieldsLineBreaksAndBlankLines)
{
    const std::vector<Record> records
        = ReadAll("\xEF\xBB\xBFname,h_cm\r\n\"a, \"\"b\"\"\",1\r\n\r\n\"two\nlines\",2\n,\nlast");
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string> { "name", "h_cm" }));
    EXPECT_EQ(records[1].fields, (std::vector<std::string> { "a, \"b\"", "1" }));
    EXPECT_EQ(records[2].line, 4);
    EXPECT_EQ(records[2].fields, (std::vector<std::string> { "two\nlines", "2" }));
    EXPECT_EQ(records[3].line, 6);
    EXPECT_EQ(records[3].fields, (std::vector<std::string> { "", "" }));
    EXPECT_EQ(records[4].line, 7);
    EXPECT_EQ(records[4].fields, (std::vector<std::string> { "last" }));
    for (const Record& r : records)
        EXPECT_EQ(r.error, "");
}

TEST(Csv, ReportsMalformedQuotesAndGoesOn)
{
    // The first fault costs its own record only, and reading resumes on the next line. The open
    // quote in the third record takes in the rest of the text, so that fault shows up at the end
    // of input.
    const std::vector<Record> records = ReadAll("\"a\"x,1\nok,2\n\"open,3\n");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].error, "text after a closing quote in field 1");
    EXPECT_EQ(records[1].fields, (std::vector<std::string> { "ok", "2" }));
    EXPECT_EQ(records[1].error, "");
    EXPECT_EQ(records[2].error, "a quoted field is not closed");
}

TEST(Csv, ReadsTheSameRecordsFromASourceInPiecesOfAnySize)
{
    // A mark, a quote, a doubled quote or a CRLF split between two pieces reads as one.
    const std::string text
        = "\xEF\xBB\xBFname,h_cm\r\n\"a, \"\"b\"\"\",1\r\n\r\n\"two\nlines\",2\n,\nbad\"x\",\"open";
    const std::vector<Record> whole = ReadAll(text);
    // With pieces of one byte, each mark, doubled quote and CRLF is split; the larger sizes move
    // the splits to other places.
    for (size_t piece : { size_t(1), size_t(2), size_t(3), size_t(7) }) {
        SCOPED_TRACE(piece);
        size_t at = 0;
        CsvReader reader([&](char* buffer, size_t size) {
            // The smallest of the three bounds keeps the copy inside the reader's buffer and the
            // text. Once the text is used up this gives 0, which tells the reader that the input
            // has ended.
            const size_t n = std::min({ piece, size, text.size() - at });
            text.copy(buffer, n, at);
            at += n;
            return n;
        });
        std::vector<std::string> fields;
        for (const Record& expected : whole) {
            ASSERT_TRUE(reader.next(fields));
            EXPECT_EQ(reader.line(), expected.line);
            EXPECT_EQ(fields, expected.fields);
            EXPECT_EQ(reader.error(), expected.error);
        }
        EXPECT_FALSE(reader.next(fields));
    }
}

TEST(Csv, RefusesARecordLongerThanItsLimitAndGoesOnAtTheNextLine)
{
    const std::string longest(CsvReader::MaxRecordSize, 'x');
    // A quote left open would take every later line into its field.
    const std::string text = longest + "\n" + longest + "y,1\n\"" + longest + "\nafter,2\n"
        + std::string(CsvReader::MaxRecordSize, ',') + ",\nlast";
    const std::vector<Record> records = ReadAll(text);
    ASSERT_EQ(records.size(), 6u);
    const std::string tooLong = "longer than 64 KiB (65536 bytes), not read";
    EXPECT_EQ(records[0].fields, std::vector<std::string> { longest });
    EXPECT_EQ(records[0].error, "");
    EXPECT_EQ(records[1].line, 2);
    EXPECT_EQ(records[1].error, tooLong);
    EXPECT_TRUE(records[1].fields.empty());
    EXPECT_EQ(records[2].line, 3);
    EXPECT_EQ(records[2].error, tooLong);
    EXPECT_EQ(records[3].line, 4);
    EXPECT_EQ(records[3].fields, (std::vector<std::string> { "after", "2" }));
    EXPECT_EQ(records[4].line, 5);
    EXPECT_EQ(records[4].error, tooLong);
    EXPECT_EQ(records[5].line, 6);
    EXPECT_EQ(records[5].fields, std::vector<std::string> { "last" });
}

TEST(Csv, QuotesOnlyWhatNeedsIt)
{
    // AppendCsvField adds to what is already there. The bar after each field marks its end, so the
    // empty field shows as two bars in a row and is not quoted.
    std::string out;
    for (std::string_view field : { "plain", "a,b", "say \"x\"", "two\nlines", "" }) {
        AppendCsvField(out, field);
        out += '|';
    }
    EXPECT_EQ(out, "plain|\"a,b\"|\"say \"\"x\"\"\"|\"two\nlines\"||");
}

TEST(TaskTable, ReadsRowsUnderAnyHeaderAndNamesTheFaultyCell)
{
    std::string error;
    EXPECT_FALSE(ReadTaskHeader({ "name", "h", "v_cm" }, &error));
    // The comparison covers the first 28 characters, which is why the expected text stops inside a
    // word.
    EXPECT_EQ(error.substr(0, 28), "column 2: \"h\" is not a colum");
    EXPECT_FALSE(ReadTaskHeader({ "h_cm", "h_cm" }, &error));
    EXPECT_EQ(error, "column 2: \"h_cm\" is named twice");
    // Spaces around a value are part of it, as in the assessment file.
    EXPECT_FALSE(ReadTaskHeader({ "h_cm", " v_cm" }, &error));
    EXPECT_EQ(error, "column 2: \" v_cm\" has spaces around its name");

    // The columns stand in another order than the task's fields, and h_cm, v_cm and d_cm are left
    // out; those fields must then keep their defaults.
    const auto columns = ReadTaskHeader(
        { "coupling", "load_kg", "guideline", "frequency", "a_deg", "name" }, &error);
    ASSERT_TRUE(columns);
    // "poor" becomes coupling 2, ">15" becomes frequency 17, its index in the list of frequencies,
    // and "1e1" becomes 10 degrees. Guideline "1981" clears model1991.
    const std::optional<TaskRow> row
        = ReadTaskRow(*columns, { "poor", "-3.5", "1981", ">15", "1e1", " a box " }, &error);
    ASSERT_TRUE(row) << error;
    AssessmentTask expected;
    expected.coupling = 2;
    expected.loadKg = -3.5f;
    expected.frequency = 17;
    expected.aDeg = 10;
    EXPECT_TRUE(row->task == expected);
    EXPECT_FALSE(row->model1991);
    EXPECT_EQ(row->name, " a box ") << "a name is kept as written";

    struct Case {
        std::vector<std::string> cells;
        const char* error;
    };
    // Cells follow the header read above, and the columns in the messages count from 1.
    // Surrounding spaces are reported before the value is judged: "good " is faulted for its
    // space, not as an unknown coupling. A tab counts as a space here.
    const Case cases[] = {
        { { "good", " 1", "1991", "1", "0", "" },
            "column 2 (load_kg): \" 1\" has spaces around its value" },
        { { "good", "1", "1991", "1", "0\t", "" },
            "column 5 (a_deg): \"0\\t\" has spaces around its value" },
        { { "good ", "1", "1991", "1", "0", "" },
            "column 1 (coupling): \"good \" has spaces around its value" },
        { { "Good", "1", "1991", "1", "0", "" },
            "column 1 (coupling): \"Good\" is not one of good, fair, poor" },
        { { "good", "1,5", "1991", "1", "0", "" }, "column 2 (load_kg): \"1,5\" is not a number" },
        { { "good", "", "1991", "1", "0", "" }, "column 2 (load_kg): a number is missing" },
        { { "good", "1e39", "1991", "1", "0", "" },
            "column 2 (load_kg): \"1e39\" is beyond the range of a 32-bit float" },
        { { "good", "1", "1992", "1", "0", "" },
            "column 3 (guideline): \"1992\" is not one of 1981, 1991" },
        { { "good", "1", "1991", "16", "0", "" },
            "column 4 (frequency): \"16\" is not one of 0.2, 0.5" },
        { { "good", "1", "1991" }, "3 fields where the header has 6" },
        // A quoted field's line breaks and control characters stay out of the one-line message.
        { { "good", "two\nlines\r\t\x01", "1991", "1", "0", "" },
            "column 2 (load_kg): \"two\\nlines\\r\\t\\x01\" is not a number" },
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ReadTaskRow(*columns, c.cells, &error));
        // Only the length of the expected text is compared, so a case may leave out the tail of a
        // long message, such as the remaining frequencies.
        EXPECT_EQ(error.substr(0, std::string_view(c.error).size()), c.error);
    }
}

} // namespace
