/*
 * Builds programs that repeat one construct a given number of times, and checks where the compiler
 * stops. A Limit holds the pieces of such a program, and its program() numbers the repeated pieces
 * from 1 and joins them. The first test compiles each row twice, at the largest count that fits
 * and at one more. The others use nesting far beyond any table and records whose fields multiply,
 * where the compile must still come to an end.
 */
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

/// `count` lines of the pattern, with "#" standing for 1, 2, 3...
std::string repeated(const std::string& pattern, int count) {
    std::string text;
    for (int number = 1; number <= count; ++number) {
        for (const char character : pattern)
            text += character == '#' ? std::to_string(number) : std::string{character};
        text += '\n';
    }
    return text;
}

struct Limit {
    // The name of the table as the message prints it, filled up with blanks to ten characters.
    std::string word;
    // How many repetitions still compile. This is not the size of the table, since predeclared
    // names, for example, take entries as well.
    int most;
    std::string before;
    std::string each;
    std::string after;
    std::string closing_each = {};
    std::string end = {};

    std::string program(int count) const {
        return "program p;\n" + before + repeated(each, count) + after + repeated(closing_each, count) + end;
    }
};

TEST(Limits, ATableTakesItsFillAndThenStopsTheCompile) {
    const std::string body = "begin end.";
    // Numbered names and case labels keep the repetitions distinct; a repeated one would be marked
    // as an error before the table is full. For strings, 150 times 10 characters pass and 10 more
    // do not.
    const Limit limits[] = {
        {"identifier", 104, "var ", "v#: char;", body},
        {"blocks    ", 48, "", "procedure p#; begin end;", body},
        {"strings   ", 150, "begin ", "write('0123456789');", "end."},
        {"arrays    ", 20, "type t = ", "array[1..1] of", "char;" + body},
        {"levels    ", 6, "", "procedure p#;", "", "begin end;", body},
        {"levels    ", 6, "type t = ", "record f:", "char ", "end", ";" + body},
        {"code      ", 1999, "begin ", "writeln;", "end."},
        {"channels  ", 20, "type t = ", "channel of", "char;" + body},
        {"select    ", 20, "var c: channel of char; begin select ", "c ! 'x'; or", "terminate end end."},
        {"monprocs  ", 10, "monitor m; ", "export p#;", "", "procedure p#; begin end;", "end;" + body},
        {"reals     ", 49, "const ", "c# = #.5;", body},
        {"interrupts", 10, "var ", "s# at #: semaphore;", body},
        {"enum type ", 20, "type ", "t# = (c#);", body},
        {"case      ", 20, "begin case 1 of ", "#: ;", "end end."},
        {"monitors  ", 10, "", "monitor m#; export q; procedure q; begin end; begin q end;", body},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.word);
        EXPECT_THAT(compile(limit.program(limit.most)).log, testing::HasSubstr("Compilation complete"));
        EXPECT_THAT(compile(limit.program(limit.most + 1)).listing,
                    testing::HasSubstr("\n\n\n Error diagnostics\n\n\nFATAL ERROR - compiler table for " + limit.word +
                                       " is too small\n\n"));
    }
}

TEST(Limits, DeepNestingCompilesOrStopsButNeverOverflowsTheStack) {
    const auto too_deep = testing::HasSubstr("compiler table for levels     is too small");
    // Here the count is a depth that has to compile, not the exact limit, and the word is not
    // used.
    const Limit nestings[] = {
        {"", 200, "begin ", "if true then begin", "", "end", "end."},
        {"", 200, "begin write(", "(", "1", ")", ") end."},
        {"", 200, "begin write(", "not", "true) end."},
    };
    for (const Limit& nesting : nestings) {
        EXPECT_TRUE(compile(nesting.program(nesting.most)).object);
        EXPECT_THAT(compile(nesting.program(50'000)).listing, too_deep);
    }

    // Each accept takes the next one as its statement, so none needs a closing part. The process
    // and five accepts make six levels, as many as the nested procedures above. The entries differ
    // because an accept may not contain another of the same entry.
    const Limit accepts{"", 5, "process q;" + repeated("entry e#;", 6) + "begin ", "accept e# do", "end; begin end."};
    EXPECT_TRUE(compile(accepts.program(accepts.most)).object);
    EXPECT_THAT(compile(accepts.program(accepts.most + 1)).listing, too_deep);

    // Five accepts take 10 instructions and the select its sentinel; the alternative that goes too deep adds nothing.
    Limit alternative = accepts;
    alternative.after = "select accept e6 do null; end";
    const std::string listing = compile(alternative.program(accepts.most)).listing;
    EXPECT_THAT(listing, too_deep);
    const std::string code = listing.substr(listing.find("Generated P-code"));
    EXPECT_THAT(code, testing::HasSubstr("\n   10     sel1         0         0 "));
    EXPECT_THAT(code, testing::Not(testing::HasSubstr("\n   11 ")));
}

// Looking at every field of every record would take 3^24 steps.
TEST(Limits, RecordsOfRecordsAreExaminedOnce) {
    // An empty r0 keeps every record at size 0. With a single element in it, r10 would already
    // need 3^10 = 59049, more than a type may have.
    std::string types = "r0 = record end;\n";
    for (int number = 1; number <= 24; ++number)
        types += "r" + std::to_string(number) + " = record a, b, c: r" + std::to_string(number - 1) + " end;\n";
    EXPECT_TRUE(compile("program p; type " + types + "var v: r24; begin v := v end.").object);
}

} // namespace
} // namespace zelvan::test
