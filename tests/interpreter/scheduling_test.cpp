// What may differ from one schedule to the next, and what the two schedulers do differently.
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

using namespace interpreter;
using testing::ElementsAre;

TEST(Scheduling, TheUnfairOneStarvesAllButTheLowestReadyProcess) {
    const std::string source = "program p; process type w(c: char); var i: integer;\n"
                               "begin for i := 1 to 2 do begin write(c); sleep(0) end end;\n"
                               "var a, b: w; begin cobegin a('a'); b('b') coend end.";
    EXPECT_THAT(outputs_of(source, unfair_scheduling), ElementsAre("aabb"));
    EXPECT_THAT(outputs_of(source, fair_scheduling), ElementsAre("aabb", "abab", "abba", "baab", "baba", "bbaa"));
}

// Once it has woken the lower process, the higher one has at most seven more instructions: three writes.
TEST(Scheduling, AProcessKeepsTheProcessorForUpToEightInstructions) {
    EXPECT_THAT(outputs_of("program p; var s: semaphore;\n"
                           "process low; begin wait(s); write('!') end;\n"
                           "process high; begin signal(s); write('a', 'b', 'c', 'd') end;\n"
                           "begin cobegin low; high coend end.",
                           unfair_scheduling),
                ElementsAre("!abcd", "a!bcd", "ab!cd", "abc!d"));
}

TEST(Scheduling, ChanceDecidesAmongThoseWhoWait) {
    const std::string three_writers = "program p; var c: array[1..3] of channel of integer; s: semaphore; i: integer;\n"
                                      "process type w(n: integer); begin c[n] ! n end;\n"
                                      "process type sleeper(n: integer); begin wait(s); write(n:1) end;\n"
                                      "var ws: array[1..3] of w; ss: array[1..3] of sleeper;\n"
                                      "process judge; var k, n: integer; begin sleep(1);\n";
    const std::string start = "end; begin cobegin for i := 1 to 3 do begin ws[i](i); ss[i](i) end; judge coend end.";
    for (const std::string choice :
         {"signal(s)", "select for k := 1 to 3 replicate c[k] ? n; write(n:1) end", "write(random(-2) + 1:1)"})
        EXPECT_THAT(outputs_of(std::string{three_writers}.append(choice).append("\n") + start, unfair_scheduling),
                    ElementsAre("1", "2", "3"));
}

TEST(Scheduling, ChanceDecidesAmongOpenGuards) {
    EXPECT_THAT(outputs_of("program p; resource r; export a, b, open; var ok: boolean;\n"
                           "guarded procedure a when ok; begin write('a') end;\n"
                           "guarded procedure b when ok; begin write('b') end;\n"
                           "procedure open; begin ok := true end; end;\n"
                           "process pa; begin r.a end; process pb; begin r.b end; process po; begin r.open end;\n"
                           "begin cobegin pa; pb; po coend end.",
                           unfair_scheduling),
                ElementsAre("ab", "ba"));
}

TEST(Scheduling, ASleeperWakesWhileAnotherProcessComputes) {
    // Ten seconds pass at every hundredth look, of which the program's clock counts one.
    struct JumpingClock : VirtualClock {
        Seconds now() override { return ++looks / 100 * 10; }
        Seconds looks = 0;
    } clock;
    const ObjRecord object = object_of("program p; var done: boolean;\n"
                                       "process sleeper; begin sleep(3); write(clock:1); done := true end;\n"
                                       "process busy; begin repeat until done end;\n"
                                       "begin cobegin sleeper; busy coend end.");
    const Outcome outcome = run(object, {.clock = &clock});
    EXPECT_EQ(outcome.haltcode, HaltCode::NormalEnd);
    EXPECT_EQ(outcome.output, "4");
    EXPECT_GE(clock.looks, 300);
}

// Like the system's clock, it says when its second may have changed, so the machine reads it only then.
struct TellingClock : VirtualClock {
    Seconds now() override {
        mark_fresh();
        return VirtualClock::now();
    }
};

TEST(Scheduling, AClockThatSaysWhenItChangesIsSeenAsOneReadAfterEveryInstruction) {
    TellingClock clock;
    const ObjRecord ticks =
        object_of("program p; var i: integer; begin i := 0; write(clock:1); sleep(2); write(clock:2) end.");
    // Every run begins with a look, and the second run finds the clock read already.
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(run(ticks, {.clock = &clock}).output, "1 3");

    // A timeout of 0 expires at the end of the select itself, though no second has begun.
    const ObjRecord timeout = object_of("program p; var stop: boolean;\n"
                                        "process waiter; begin select timeout 0; write('t') end; stop := true end;\n"
                                        "process busy; begin repeat write('.') until stop end;\n"
                                        "begin cobegin waiter; busy coend end.");
    const Outcome outcome = run(timeout, {.clock = &clock});
    EXPECT_EQ(outcome.haltcode, HaltCode::NormalEnd);
    EXPECT_EQ(outcome.output, "t.");
}

} // namespace
} // namespace zelvan::test
