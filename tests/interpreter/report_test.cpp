#include "tests/support/workbench.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

// The code: first 0..2, second 3..5, quick 6. Under the unfair scheduler quick runs last, and has ended by the halt.
TEST(Report, OfADeadlock) {
    const ObjRecord object = object_of("program stuck;\n"
                                       "var s, t: semaphore; x: real; b: boolean; c: char; e: (red, green);\n"
                                       "  hidden: array[1..2] of integer;\n"
                                       "process first; begin wait(s) end;\n"
                                       "process second; begin wait(t) end;\n"
                                       "process quick; begin end;\n"
                                       "begin x := 1.5; c := 'A'; e := green; cobegin first; second; quick coend end.");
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

TEST(Report, LeavesOutTheGlobalsOfAMainProgramThatDoesNotFit) {
    const auto with_cells = [](const std::string& count) {
        return run(object_of("program p; var a: array[1.." + count + "] of char; begin end.")).report;
    };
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
        EXPECT_THAT(report, testing::HasSubstr("\nAbnormal halt " + halt + "\n\n\n-"));
        EXPECT_THAT(report, testing::HasSubstr("Global variables"));
    }
}

} // namespace
} // namespace zelvan::test
