/*
 * Compiles small programs and compares the listing and the log that come back, for the most part
 * character by character. One helper cuts out the source lines with their error marks and summary,
 * for the tests that leave the dumps aside; the others look at the symbol table, the code dump,
 * the log or the object. Each test compiles its own source text and shares no state with the
 * others.
 */
#include "pcode/contract.h"
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

using testing::HasSubstr;

/// What stands between the header and the dumps.
std::string body_of(const std::string& source) {
    // The blank line before the symbol table is cut off together with its heading, so a body that
    // ends in a blank line of its own still keeps that one.
    const std::string listing = compile(source).listing;
    const std::size_t begin = listing.find("Compiler listing\n\n") + std::string_view{"Compiler listing\n\n"}.size();
    return listing.substr(begin, listing.find("\n\nSymbol table") - begin);
}

// A line is read when its first symbol is needed: "x := n" is stored only once "end" has been seen, on the next line.
// An instruction records the line of the symbol two places before the current one.
TEST(Listing, OfAWholeProgram) {
    const Compilation compilation = compile("program Demo;\r\n"
                                            "var\tx: real;\r\n"
                                            "\r\n"
                                            "procedure p(var n: integer);\n"
                                            "begin\n"
                                            "  x := n\n"
                                            "end;\n"
                                            "begin end. same line\n"
                                            "never read");
    EXPECT_EQ(compilation.log, "Compiling demo       ...\nCompilation complete\n\n");
    // In the dumps, n is a var parameter: hence nrm FALSE and the load through its address by
    // ldind.i. The float turns the integer into a real before store.r. The adr of a procedure is
    // its first instruction: 0 for p, and 5 for _main, where stopx stands.
    EXPECT_EQ(compilation.listing, "- Zelvan for IBM PC compatibles - \n"
                                   "- Compiler Version P5.2\n"
                                   "\n"
                                   "Written by the Zelvan team\n"
                                   "\n"
                                   "Compiler listing\n"
                                   "\n"
                                   "    1     0 program Demo;\n"
                                   "    2     0 var   x: real;\n"
                                   "    3     0 \n"
                                   "    4     0 procedure p(var n: integer);\n"
                                   "    5     0 begin\n"
                                   "    6     0   x := n\n"
                                   "    7     1 end;\n"
                                   "    8     5 begin end. same line\n"
                                   R"(


Symbol table

    name       link      object       type         ref      nrm  lev  adr  aux

 45 _main        44     procedure   notyp           2      TRUE    0    5    0
 46 any           0     variable    synch           0      TRUE    1    5    0
 47 x            46     variable    real            0      TRUE    1    5    0
 48 p            47     procedure   notyp           3      TRUE    1    0    0
 49 n             0     variable    integer         0     FALSE    2    5    0

Generated P-code

    0     ldadr        1         5          ;5
    1     ldind.i      2         5          ;6
    2     float        0         0          ;6
    3     store.r      0         0          ;6
    4     rproc        0         0          ;6
    5     stopx        0         0          ;8
)");
}

TEST(Listing, MarksErrorsUnderlinesWhatIsSkippedAndSumsUp) {
    EXPECT_EQ(body_of("program p; var i: integer;\n"
                      "begin i := true; nope (1, 2, 3); &&  & i := 1;\n"
                      "  i := 1 then 2 +\n"
                      "  ; i := j end."),
              "    1     0 program p; var i: integer;\n"
              "    2     0 begin i := true; nope (1, 2, 3); &&  & i := 1;\n"
              "***********                ^ 3  ^ 0 -------- ^27 ^27\n"
              "    3     5   i := 1 then 2 +\n"
              "***********             ^28 \n"
              "    4     8   ; i := j end.\n"
              "***********   ^28    ^ 0 \n"
              "\n"
              " Error diagnostics\n"
              "\n"
              "E0 -  undeclared identifier\n"
              "E3 -  type error\n"
              "E27 -  illegal character\n"
              "E28 -  unexpected symbol\n"
              "\n");
}

TEST(Listing, UnderlinesASkipOnlyOnTheLineWhereItBegan) {
    EXPECT_THAT(body_of("program p; begin null 1 2 3 4 5\n6 7 8 end."),
                testing::StartsWith("    1     0 program p; begin null 1 2 3 4 5\n"
                                    "***********                       ^ 9 -----\n"
                                    "    2     0 6 7 8 end.\n\n"));
}

TEST(Listing, EndsWithTheReasonForAFatalStop) {
    // The heading of the summary is there even when no error is listed below it.
    const std::string no_errors = "\n Error diagnostics\n\n";
    EXPECT_EQ(body_of(""), "\n" + no_errors + "FATAL ERROR - program incomplete\n\n");
    // An unclosed comment swallows the rest of the input, so it ends like an empty source.
    EXPECT_EQ(body_of("program p; { open\n"),
              "    1     0 program p; { open\n\n" + no_errors + "FATAL ERROR - program incomplete\n\n");
    EXPECT_EQ(body_of("_"), "    1     0 _\n*********** ^27\n" + no_errors +
                                "E27 -  illegal character\nFATAL ERROR - program incomplete\n\n");

    // 10 + 100 + 10 makes 120 characters, the longest line that compiles. One more is fatal, even
    // though it is a blank after the end of the program, and the listing shows the line without
    // it.
    const std::string full_line = "program p;" + std::string(100, ' ') + "begin end.";
    EXPECT_TRUE(compile(full_line).object);
    EXPECT_EQ(body_of(full_line + " "),
              "    1     0 " + full_line + "\n" + no_errors + "FATAL ERROR - input line too long\n\n");
}

TEST(Listing, DumpsTheTablesAsFarAsTheyGot) {
    // Names that were not filled in are printed as NUL bytes, not as blanks. They need a
    // std::string of a given length, since a plain literal would be read up to its first NUL.
    const std::string zeros(Name::length, '\0');
    EXPECT_THAT(compile("").listing, HasSubstr("aux\n\n  0 " + zeros +
                                               "    0     constant    notyp           0     FALSE    0    0    0\n\n"));
    // When the input ends before the name, the table has no rows and the log no "Compiling" line.
    // When another symbol stands in place of the name, the line does appear, with NULs for the
    // name.
    const Compilation heading_only = compile("program");
    EXPECT_THAT(heading_only.listing, testing::EndsWith("aux\n\n\nGenerated P-code\n\n"));
    EXPECT_EQ(heading_only.log, "\n");
    EXPECT_EQ(compile("; begin end.").log, "Compiling " + zeros + " ...\n\n");
}

// The editor looks for the row of the first instruction a fixed number of lines below the heading of the code.
TEST(Listing, BeginsTheRowsOfTheCodeWhereTheEditorLooksForThem) {
    const std::string listing = compile("program p; begin end.").listing;
    std::size_t row = listing.find(std::string{contract::listing::code_dump_heading} + "\n");
    // Without this stop, npos + 1 would wrap to 0 in the loop, and the lines would be counted from
    // the top of the listing.
    ASSERT_NE(row, std::string::npos);
    for (int line = 0; line < contract::listing::rows_below_heading; ++line)
        row = listing.find('\n', row) + 1;
    // The substring runs to the end of the listing, so nothing may follow this one row.
    EXPECT_EQ(listing.substr(row), "    0     stopx        0         0          ;1\n");
}

TEST(Listing, NamesEveryMappedIdentifierAndWithholdsTheObject) {
    // In "b, s at 7" the mapping belongs to s alone, so b is not named. The log still reports
    // completion, and the absent object is what shows that the program was turned down.
    const Compilation compilation = compile("program p; var a at address 100, b, s at 7: integer;\n"
                                            "process q; entry e at 3; begin end; begin end.");
    EXPECT_THAT(compilation.listing, HasSubstr("end.\n\n"
                                               "e - a          address mapping not implemented\n"
                                               "e - s          address mapping not implemented\n"
                                               "e - e          address mapping not implemented\n\n\nSymbol table"));
    EXPECT_THAT(compilation.log, HasSubstr("Compilation complete"));
    EXPECT_FALSE(compilation.object);
}

TEST(Listing, ShowsThatADuplicateLeavesTheEarlierIdentifierAlone) {
    // The second r, the v of type real and the process a are duplicates, and the rows still show
    // the first declarations. The field a does not clash with the procedure a: it lies at level 2,
    // and the link of v passes over it, from 49 to 47.
    EXPECT_THAT(compile("program p; type r = record a: integer end; r = r;\n"
                        "var v: r; v at 9: real; procedure a; begin end; process a; begin end; begin end.")
                    .listing,
                HasSubstr(" 47 r            46     type id     record          3     FALSE    1    1    0\n"
                          " 48 a             0     variable    integer         0      TRUE    2    0    0\n"
                          " 49 v            47     variable    record          3      TRUE    1    5    0\n"
                          " 50 a            49     procedure   notyp           4      TRUE    1    0    0\n"));
}

} // namespace
} // namespace zelvan::test
