/*
 * Fills lines through a `FieldWriter` and compares the text that reaches a `StringWriter`. A line
 * is taken from the writer, filled and given back with `add`, and the writer is flushed before the
 * output is read.
 */
#include "pcode/field_writer.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace zelvan {
namespace {

std::string written(const std::function<void(FieldWriter::Line&)>& fill) {
    StringWriter out;
    FieldWriter fields{out};
    auto line = fields.line();
    fill(line);
    fields.add(line);
    fields.flush();
    return out.text();
}

TEST(FieldWriter, AlignsNumbersAndWidensTheFieldOnlyWhereTheyDoNotFit) {
    // The sign counts towards the width: -1234 just fills five columns, while -12345 takes six
    // instead of losing a digit.
    const struct {
        int number;
        int width;
        std::string text;
    } cases[] = {
        {0, 5, "    0"},
        {7, 0, "7"},
        {99, 2, "99"},
        {100, 2, "100"},
        {12345, 5, "12345"},
        {123456, 5, "123456"},
        {-1, 5, "   -1"},
        {-1234, 5, "-1234"},
        {-12345, 5, "-12345"},
        {-7, 0, "-7"},
        {INT_MAX, 10, "2147483647"},
        {INT_MAX, 12, "  2147483647"},
        {INT_MIN, 3, "-2147483648"},
        {1000000000, 10, "1000000000"},
    };
    for (const auto& field : cases)
        EXPECT_EQ(written([&](FieldWriter::Line& line) { line.text("|").right_aligned(field.number, field.width); }),
                  "|" + field.text)
            << field.number << " in " << field.width;
}

// A text wider than its field is written whole, and a negative count of blanks adds nothing, so
// exactly two blanks stand before the semicolon.
TEST(FieldWriter, PadsWordsToTheirColumns) {
    EXPECT_EQ(written([](FieldWriter::Line& line) {
                  line.word<5>("sel0 ").word<5>("abc").left_aligned("type id", 12).right_aligned("TRUE", 10);
                  line.left_aligned("too wide", 3).blanks(-2).blanks(2).text(";").line_end();
              }),
              "sel0 abc  type id           TRUEtoo wide  ;\n");
}

// The buffer is handed over many times on the way, and each time what it held must be blank again.
TEST(FieldWriter, KeepsBlanksBlankAfterHandingLinesOver) {
    StringWriter out;
    FieldWriter fields{out};
    std::string expected;
    // First 200 lines of 40 letters, then 200 that are blank up to an `x`: a `z` left in the
    // buffer would show among those 39 blanks.
    for (int number = 0; number < 400; ++number) {
        auto line = fields.line();
        if (number < 200)
            line.text(std::string(40, 'z'));
        else
            line.blanks(39).text("x");
        fields.add(line.line_end());
        expected += number < 200 ? std::string(40, 'z') + "\n" : std::string(39, ' ') + "x\n";
    }
    fields.flush();
    EXPECT_EQ(out.text(), expected);
}

// The exception comes from `text` itself, before the line is added.
TEST(FieldWriter, RefusesALineLongerThanItsBuffer) {
    StringWriter out;
    FieldWriter fields{out};
    auto line = fields.line();
    EXPECT_THROW(line.text(std::string(5000, 'z')), std::length_error);
}

} // namespace
} // namespace zelvan
