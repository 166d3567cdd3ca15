/*
 * Checks the three readers of what the compiler and interpreter write: the log, the listing and
 * the post-mortem report. The texts are built in memory, so no program has to run. The listing
 * tests put their lines behind a common header, and the report tests extend or cut one sample
 * report whose line positions the expected values rely on.
 */
#include "editor/toolchain/compiler_log.h"
#include "editor/toolchain/listing_reader.h"
#include "editor/toolchain/report_reader.h"
#include "tests/editor/support/printers.h"

namespace zelvan::editor {
namespace {

using namespace Qt::StringLiterals;
using testing::ElementsAre;

// The reader has to get past these header lines first; a test gives just what follows them.
ListingReader listing_of(const QByteArray& numbered_part) {
    return ListingReader{"- Zelvan\n- Compiler\n\ncredits\n\nCompiler listing\n\n" + numbered_part};
}

TEST(CompilerLog, GoesByTheFirstCharacterOfEachLine) {
    // The line begins with "C", so the marks further on count for nothing. The _ba suffix keeps
    // the null bytes, at which a plain C string would end.
    EXPECT_EQ(scan_log("Compiling \0\0 * ?\n"_ba), LogMarks{});
    EXPECT_EQ(scan_log("Compiling \0\0\n*****\n"_ba), (LogMarks{.errors = true}));
    EXPECT_EQ(scan_log("\r\n? Error: \r\n"), (LogMarks{.stopped = true}));
    EXPECT_EQ(scan_log("*\n?"), (LogMarks{.errors = true, .stopped = true}));
}

// A line is read 99 characters at a time, and each piece counts as a line.
TEST(CompilerLog, GoesByTheFirstCharacterOfEachPieceOfALongLine) {
    // Pieces begin at columns 0, 99 and 198. A mark at 99 or 198 therefore stands first in its
    // piece and counts, while at 98 or 197 it is the last character of the piece before and does
    // not.
    const std::pair<qsizetype, LogMarks> cases[] = {
        {1, {}}, {98, {}}, {99, {.errors = true}}, {100, {}}, {197, {}}, {198, {.errors = true}}, {199, {}},
    };
    for (const auto& [column, marks] : cases) {
        EXPECT_EQ(scan_log(QByteArray(column, 'x') + "* \n"), marks) << column;
        EXPECT_EQ(scan_log(QByteArray(column, 'x') + "? \r\n"), (LogMarks{.stopped = marks.errors})) << column;
    }
}

TEST(ListingReader, GivesAnErrorForEveryCaretGroup) {
    const ListingReader listing = listing_of("   11     0 a\0b\r^ 1\xFF\n"
                                             "***********  ^27^28 \n"
                                             "   12     3 \n"
                                             "***********^ 4 ---   ^ 9 ^58 -----\n"
                                             "\n"
                                             "***********^ 1 \n"_ba);
    EXPECT_TRUE(listing.intact());
    EXPECT_THAT(listing.errors(), ElementsAre(ListedError{27, 11}, ListedError{28, 11}, ListedError{4, 12},
                                              ListedError{9, 12}, ListedError{58, 12}));
}

TEST(ListingReader, KeepsWhatCameBeforeALineThatMakesNoSense) {
    // In turn: no number at all, a line number without its instruction, an error number past the
    // last one, a negative one, and a caret with nothing behind it. Reading stops there, so error
    // 4 is not given.
    for (const char* damage : {"words", "    2", "***********^59 ", "***********^-1 ", "***********^"}) {
        const ListingReader listing = listing_of("    1     0 \n***********^ 3 \n"_ba + damage + "\n***********^ 4 \n");
        EXPECT_FALSE(listing.intact()) << damage;
        EXPECT_THAT(listing.errors(), ElementsAre(ListedError{3, 1})) << damage;
    }
}

// Only a line that begins with the instruction counts, and only a run of them that has ended before the last line.
TEST(ListingReader, FindsTheLineAfterWhichEachInstructionBegins) {
    const ListingReader listing =
        listing_of("    1     0 \n    2     0 \n    3     4 \n    4     9 \n    5     9 \n\n");
    const std::pair<int, std::optional<int>> cases[] = {
        {0, 2}, {3, std::nullopt}, {4, 3}, {8, std::nullopt}, {9, std::nullopt}, {2000, std::nullopt}};
    for (const auto& [pc, line] : cases)
        EXPECT_EQ(listing.line_at(pc), line) << pc;
    EXPECT_EQ(listing_of("").line_at(0), std::nullopt);
}

TEST(ListingReader, ReadsTheLineOfEachInstructionFromTheDump) {
    const QByteArray dump = "Generated P-code\n\n"
                            "    0     sel0         0         1          ;8\n"
                            "    1     ldcon.i      0       100          ;12\n"
                            "    2     sleep        0         0          ;123\n"
                            "    4     stopx        0         0          ;13\n"
                            "    3     stopx        0         0          ;13\n";
    const ListingReader listing = listing_of("    1     0 program p;\n\n\n\nSymbol table\n\n 45 _main\n\n" + dump);
    // The line is the number after the semicolon, and the name loses its type suffix: "ldcon.i" is
    // given as "ldcon".
    EXPECT_EQ(listing.instruction(0), (DumpedInstruction{"sel0", 8}));
    EXPECT_EQ(listing.instruction(1), (DumpedInstruction{"ldcon", 12}));
    EXPECT_EQ(listing.instruction(2), (DumpedInstruction{"sleep", 123}));
    // The dump jumps from 2 to 4, and reading stops at the jump, so the 3 that follows it is not
    // found either.
    for (const int beyond : {-1, 3})
        EXPECT_EQ(listing.instruction(beyond), std::nullopt) << beyond;
    EXPECT_EQ(listing_of("    1     0 program p;\n\n").instruction(0), std::nullopt);
    // The replacement strips the semicolon from instruction 0 alone, which is enough to leave it
    // without an answer.
    EXPECT_EQ(listing_of("    1     0 program p;\n\n" + QByteArray{dump}.replace(";8", "8")).instruction(0),
              std::nullopt);
}

const QByteArray halt_and_processes = "Zelvan post-mortem report on p\n- Interpreter - \nhalt\nreason\n\n\n"
                                      "----------\nMain program\n\nStatus:  awaiting process termination\n\n\n"
                                      "----------\nProcess a['\0']\n\nStatus:  active\npc = 1234\n\n\n"
                                      "----------\nProcess b\n\nStatus:  terminated\n\n\n"_ba;

TEST(ReportReader, HasASectionForEachProcessWithOrWithoutGlobals) {
    for (const QByteArray& globals : {""_ba, "\n==========\n----------\nProcess c\n"_ba}) {
        const auto report = parse_report(halt_and_processes + globals);
        ASSERT_TRUE(report);
        // The final line end adds no empty line. The globals bring 4 more, making 29, and the
        // "Process c" among them is no section, as it stands below the double rule.
        EXPECT_EQ(report->lines.size(), 25 + globals.count('\n'));
        EXPECT_THAT(report->processes, ElementsAre(ProcessSection{u"a['\0']"_s, 13, true, 1234},
                                                   ProcessSection{"b", 20, false, std::nullopt}));
    }
}

// Only a whole separator line opens a section, and only the whole word makes a process active.
TEST(ReportReader, GoesByTheWholeSeparatorAndStatus) {
    // The separator of c has eleven dashes, and that of d starts with a blank, so neither opens a
    // section. The status of f is not "active", yet its pc is still read.
    const QByteArray sections = "-----------\nProcess c\n\nStatus:  active\npc = 1\n\n\n"
                                " ---------\nProcess d\n\nStatus:  active\npc = 2\n\n\n"
                                "----------\nProcess e\n\nStatus:  awaiting process termination\n\n\n"
                                "----------\nProcess f\n\nStatus:  actively\npc = 3\n\n\n"_ba;
    const auto report = parse_report(halt_and_processes + sections);
    ASSERT_TRUE(report);
    EXPECT_THAT(report->processes,
                ElementsAre(ProcessSection{u"a['\0']"_s, 13, true, 1234}, ProcessSection{"b", 20, false, std::nullopt},
                            ProcessSection{"e", 40, false, std::nullopt}, ProcessSection{"f", 46, false, 3}));
}

TEST(ReportReader, IsNothingWhenEmptyOrCutShort) {
    EXPECT_FALSE(parse_report(""));
    // This takes away the last two blank lines, and with them the place where b's pc would stand.
    EXPECT_FALSE(parse_report(halt_and_processes.chopped(2)));
    EXPECT_FALSE(parse_report(halt_and_processes + "----------\n"));
}

// Cut after any of its lines, a report has each section whose lines reach down to the place of the pc, and is nothing
// when a section breaks off above it.
TEST(ReportReader, TakesOnlyWholeSectionsOfAReportCutAfterAnyLine) {
    const QString a = u"a['\0']"_s;
    const struct {
        int first; // the fewest and the most lines kept
        int last;
        std::optional<QStringList> sections;
    } cuts[] = {
        {1, 6, QStringList{}},                                 // the title, banner, halt and reason
        {7, 7, std::nullopt},                                  // a separator without its heading
        {8, 12, QStringList{}},                                // the main program's section, which no tab shows
        {13, 16, std::nullopt},                                // a's separator, heading and status, without its pc
        {17, 19, QStringList{a}},      {20, 23, std::nullopt}, // b, without the line where a pc would stand
        {24, 25, QStringList{a, "b"}},                         // the whole report
    };
    for (const auto& [first, last, sections] : cuts) {
        for (int kept = first; kept <= last; ++kept) {
            qsizetype end = 0;
            // Each round moves past one more line end. With 17 lines kept, the text ends right
            // after "pc = 1234", which completes a.
            for (int line = 0; line < kept; ++line)
                end = halt_and_processes.indexOf('\n', end) + 1;
            const auto report = parse_report(halt_and_processes.first(end));
            SCOPED_TRACE(kept);
            ASSERT_EQ(report.has_value(), sections.has_value());
            if (!report)
                continue;
            QStringList names;
            for (const ProcessSection& process : report->processes)
                names.append(process.name);
            EXPECT_EQ(names, *sections);
        }
    }
}

TEST(ReportReader, TellsWhoWaitsAndWhoseInstructionHaltedTheRun) {
    const QByteArray sections =
        "----------\nProcess a\n\nStatus:  active\npc = 7\n\nProcess suspended on:\n\nc (channel)\n\n\n"
        "----------\nProcess b\n\nStatus:  active\npc = 7\n\n\n";
    const struct {
        QByteArray halt;
        QByteArray reason;
        bool b_raised;
    } cases[] = {
        {"in process b with pc = 7", "division by 0", true},
        {"in process b with pc = 7", "closed guards", true},
        {"in process b with pc = 7", "deadlock", false},
        {"in process b with pc = 7", "statement limit of 200000 reached (possible livelock)", false},
        {"in process b with pc = 8", "division by 0", false},
        {"in process bb with pc = 7", "division by 0", false},
        {"on termination of process b", "division by 0", false},
    };
    // Both processes stand at pc 7, so the name has to match as a whole too: "bb" is not b. A
    // deadlock or the statement limit is not blamed on b, even where name and pc agree.
    for (const auto& [halt, reason, b_raised] : cases) {
        const auto report = parse_report("Zelvan post-mortem report on p\n- Interpreter - \nAbnormal halt " + halt +
                                         "\nReason:   " + reason + "\n\n\n" + sections);
        ASSERT_TRUE(report);
        // Must be an ASSERT, since the references below index the first two sections.
        ASSERT_EQ(report->processes.size(), 2U);
        const ProcessSection& a = report->processes[0];
        const ProcessSection& b = report->processes[1];
        SCOPED_TRACE((halt + ", " + reason).toStdString());
        EXPECT_TRUE(a.suspended && !a.raised_halt);
        EXPECT_FALSE(b.suspended);
        EXPECT_EQ(b.raised_halt, b_raised);
    }
}

} // namespace
} // namespace zelvan::editor
