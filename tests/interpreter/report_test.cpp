/*
 * Compiles small programs, most of them made to halt, and checks the text of the post-mortem
 * report that the run returns. One test fixes a whole report, one finds its lines by the constants
 * of the contract, and the others compare the passages that depend on the kind of halt. A normal
 * end gives an empty report. Many expected texts contain pc values, which follow from the code the
 * compiler generates, so a change to that code or to the order of the declarations shifts them.
 */
#include "pcode/contract.h"
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

// The code: first 0..2, second 3..5, quick 6. Under the unfair scheduler quick runs last, and has ended by the halt.
TEST(Report, OfADeadlock) {
    // Neither semaphore is ever signalled, so once quick has ended nobody can go on. That is why
    // the halt is put down to the termination of quick, not to a process that waits.
    const ObjRecord object = object_of("program stuck;\n"
                                       "var s, t: semaphore; x: real; b: boolean; c: char; e: (red, green);\n"
                                       "  hidden: array[1..2] of integer;\n"
                                       "process first; begin wait(s) end;\n"
                                       "process second; begin wait(t) end;\n"
                                       "process quick; begin end;\n"
                                       "begin x := 1.5; c := 'A'; e := green; cobegin first; second; quick coend end.");
    // The globals come out in reverse order of declaration, without the array hidden, and e
    // appears as its ordinal 1. The pc of a waiting process is already past its wait: 2 is the
    // last instruction of first, and 5 that of second.
    EXPECT_EQ(run(object).report, "Zelvan post-mortem report on stuck\n"
                                  "- Interpreter Version P5.3uf - \n"
                                  R"(Abnormal halt on termination of process quick
Reason:   deadlock


----------
Main program

Status:  awaiting process termination


----------
Process first

Status:  active
pc = 2

Process suspended on:

s (semaphore)


----------
Process second

Status:  active
pc = 5

Process suspended on:

t (semaphore)


----------
Process quick

Status:  terminated



==========
Global variables

e          =              1
c          = A
b          = FALSE
x          =  1.500000000E+00
t          =              0
s          =              0
)");
}

// Blank lines stay in the result as empty strings, so an index here is the line's place in the
// report, which the contract's constants count on. Each line is taken to end in a newline, and the
// last one adds no empty line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

// The editor finds the lines of the report by their places, so each must stand where the contract says.
TEST(Report, PutsEachLineWhereTheEditorLooksForIt) {
    namespace report = contract::report;
    // Each process shows a different state: waiter is active and suspended, quick has terminated,
    // and divider is active but not suspended, since it halts the run by dividing by i, which is
    // 0.
    const ObjRecord object = object_of("program p; var s: semaphore; i: integer;\n"
                                       "process waiter; begin wait(s) end;\n"
                                       "process quick; begin end;\n"
                                       "process divider; begin i := 1 div i end;\n"
                                       "begin cobegin waiter; quick; divider coend end.");
    const std::vector<std::string> lines = lines_of(run(object).report);
    // An ASSERT, because the checks that follow index into the lines.
    ASSERT_GT(lines.size(), report::reason_line);
    // The contract's texts become part of a pattern for the whole line, so a special character in
    // one of them would be read as regex syntax. The pc itself is left open.
    EXPECT_THAT(lines[report::halt_line],
                testing::MatchesRegex(std::string{report::halt_opening} + std::string{report::in_process} + "divider" +
                                      std::string{report::with_pc} + "[0-9]+"));
    EXPECT_EQ(lines[report::reason_line], std::string{report::reason_label} + "division by 0");

    std::vector<std::string> headings;
    std::vector<std::string> active;
    std::vector<std::string> suspended;
    for (std::size_t index = 0; index + report::suspension_below_heading < lines.size(); ++index) {
        // The global variables stand under a different separator, so their heading is not
        // collected.
        if (lines[index] != report::separator_line)
            continue;
        const std::string& heading = lines[index + 1];
        headings.push_back(heading);
        const std::string& status = lines[index + 1 + report::status_below_heading];
        EXPECT_THAT(status, testing::StartsWith(report::status_label)) << heading;
        // Only an active section has a pc line at the agreed place; the main program is awaiting
        // its processes here, and quick has ended.
        if (status != std::string{report::status_label} + std::string{report::active})
            continue;
        active.push_back(heading);
        EXPECT_THAT(lines[index + 1 + report::pc_below_heading], testing::StartsWith(report::pc_label)) << heading;
        if (lines[index + 1 + report::suspension_below_heading] == report::suspension_heading)
            suspended.push_back(heading);
    }
    EXPECT_THAT(headings, testing::ElementsAre("Main program", "Process waiter", "Process quick", "Process divider"));
    EXPECT_THAT(active, testing::ElementsAre("Process waiter", "Process divider"));
    EXPECT_THAT(suspended, testing::ElementsAre("Process waiter"));
}

TEST(Report, LeavesOutTheGlobalsOfAMainProgramThatDoesNotFit) {
    const auto with_cells = [](const std::string& count) {
        return run(object_of("program p; var a: array[1.." + count + "] of char; begin end.")).report;
    };
    // The two sizes lie on either side of the limit: 996 cells fit and the run ends normally,
    // while one more halts it at pc 0. EndsWith then proves that no global variables follow the
    // main program's section.
    EXPECT_EQ(with_cells("996"), "");
    EXPECT_THAT(with_cells("997"),
                testing::EndsWith("Abnormal halt in main program  with pc = 0\nReason:   storage overflow\n\n\n"
                                  "----------\nMain program\n\nStatus:  active\npc = 0\n\n\n"));
}

TEST(Report, SaysWhereAndWhyTheRunHalted) {
    // The code of w is 0..2, and of setter 3..7. The main program begins with cobeg at 15 and mkstk at 16.
    const std::string declarations = "program p; var s: semaphore; i: integer;\n"
                                     "process type w(n: integer); begin wait(s) end; var ws: array[1..21] of w;\n"
                                     "procedure setter; begin initial(s, 1) end;\n"
                                     "process rogue; begin setter end;\n"
                                     "process greedy; var a: array[1..196] of char; begin sleep(1) end;\n"
                                     "begin cobegin ";
    // The name is "?" where no process could be set up, as for ws[22] or the oversized greedy, but
    // an error in the arguments of ws[2] is already charged to ws[2]. In rogue the pc 7 lies in
    // setter, yet the process is named. The array has 21 elements so that ws[21] is a valid index
    // and the limit of 20 processes is what fails.
    const std::pair<std::string, std::string> cases[] = {
        {"ws[22](0)", "on termination of process ?\nReason:   invalid index "},
        {"ws[2](1 div i)", "on termination of process ws[2]\nReason:   division by 0"},
        {"ws[3](0); ws[3](0)", "on termination of process ws[3]\nReason:   multiple activation of a process"},
        {"greedy", "on termination of process ?\nReason:   storage overflow"},
        {"rogue", "in process rogue with pc = 7\nReason:   attempt to initialise semaphore from process"},
        {"case -7 of end", "in main program  with pc = 20\nReason:   label of -7 not found in case"},
        {"for i := 1 to 21 do ws[i](0)", "in main program  with pc = 21\nReason:   more than 20 processes"},
        {"repeat forever", "in main program  with pc = 16\n"
                           "Reason:   statement limit of 200000 reached (possible livelock)"},
    };
    for (const auto& [statements, halt] : cases) {
        const std::string report = run(object_of(declarations + statements + " coend end.")).report;
        // The line breaks and the dash around the text pin both ends, so nothing may follow the
        // reason on its line.
        EXPECT_THAT(report, testing::HasSubstr("\nAbnormal halt " + halt + "\n\n\n-"));
        EXPECT_THAT(report, testing::HasSubstr("Global variables"));
    }
}

} // namespace
} // namespace zelvan::test
