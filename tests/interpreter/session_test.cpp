/*
 * Runs the compiler and both interpreters as real commands in a temporary directory and compares
 * what they print, their exit status and the post-mortem file with expected texts. The fixture's
 * tests feed a whole input at once; the clock test holds a dialogue through pipes, since there it
 * matters when a line is typed. The last test starts no process: it runs the machine on a scripted
 * terminal that records output, input and sleeping in one string.
 */
#include "interpreter/machine/machine.h"
#include "tests/support/sandbox.h"
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace zelvan::test {
namespace {

using testing::HasSubstr;

const std::string start = "\nProgram echo      ...  execution begins ...\n\n\n";
const std::string normal_end = "\n\nProgram terminated normally\n\n";
const std::string question = "\nType r and RETURN to rerun\n";
const std::string end_of_input = "End of data file - program terminating\n\n";

class Session : public testing::Test, protected Sandbox {
protected:
    Session() {
        // The typed number steers the run: 1 prints what `runs` has counted, 0 halts with a
        // division by zero. The program never clears `runs` itself, so a 1 after a rerun shows
        // that the variables start afresh.
        write("echo.zlv",
              "program echo; var n, runs: integer; begin runs := runs + 1; read(n); write(runs div n:1) end.");
        run("zlvcomp echo.zlv echo.lst echo.obj");
        // Old text, so that an empty file later proves that the interpreter emptied it.
        write("echo.pmd", "from an earlier start");
    }
};

TEST_F(Session, RerunsAfreshForAsLongAsTheAnswerIsR) {
    const std::string one_run = start + "1" + normal_end + question;
    // Three runs: the first reads 1 and gets the answer `Rerun`; the second reads the 1 of `1r`,
    // and the `r` right behind it is already the answer; the third reads 1, and `no` ends the
    // session. So the first letter decides, in either case.
    const Result result = run("ufzrun echo.obj echo.pmd", "1\nRerun\n1r\n1\nno\n");
    EXPECT_EQ(result.output, "- Interpreter Version P5.3uf - " + one_run + "\n" + one_run + "\n" + one_run + "\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read("echo.pmd"), "");

    EXPECT_EQ(run("zrun", "echo.obj\necho.pmd\n1\n").output,
              "OBJFILE: PMDFILE: - Interpreter Version P5.3 - " + one_run + end_of_input);
}

TEST_F(Session, KeepsTheReportOfTheLastAbnormalHalt) {
    const std::string halt = "Abnormal halt in main program  with pc = 10\nReason:   division by 0\n\n\n";
    EXPECT_EQ(run("zrun echo.obj echo.pmd", "0\nr\n1").output,
              "- Interpreter Version P5.3 - " + start + "\n" + halt + "\nSee pmdfile for post-mortem report\n\n" +
                  question + "\n" + start + "1" + normal_end + question + end_of_input);
    // The second run ended normally, yet the report of the first must still be there.
    EXPECT_THAT(read("echo.pmd"),
                testing::StartsWith("Zelvan post-mortem report on echo\n- Interpreter Version P5.3 - \n" + halt));
}

TEST_F(Session, TakesTheRerunAnswerFromTheLineAfterAFaultyReal) {
    write("real.zlv", "program real; var x: real; begin read(x) end.");
    run("zlvcomp real.zlv real.lst real.obj");
    // The report shows 5000 for `x`, so the value was stored before the halt. The answer is the
    // `r` on the next line, not what is left of the faulty one, and the second run then reads 1.
    const std::string output = run("ufzrun real.obj real.pmd", "5.e3\nr\n1\nn\n").output;
    EXPECT_THAT(output, HasSubstr("Reason:   error in numeric input"));
    EXPECT_THAT(output, testing::EndsWith("Program terminated normally\n\n" + question + "\n"));
    EXPECT_THAT(read("real.pmd"), HasSubstr("\nx          =  5.000000000E+03\n"));
}

TEST_F(Session, ReportsAnObjectFileThatItCannotUse) {
    const std::string object = read("echo.obj");
    write("short.obj", object.substr(1));
    write("zeros.obj", std::string(object.size(), '\0'));
    // Only the missing object file gives status 255; the other failures end with 0. `./echo.obj`
    // is another spelling of the object file's name, so comparing the two names as text would not
    // catch it.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"none.obj echo.pmd", "File not found error in file none.obj\n  Error Code 1032, Status  0002", 255},
        {"short.obj echo.pmd", "Data format error in file short.obj\n  Error Code 1043, Status  000D", 0},
        {"zeros.obj echo.pmd", "Data format error in file zeros.obj\n  Error Code 1043, Status  000D", 0},
        {"echo.obj none/echo.pmd", "File not found error in file none/echo.pmd\n  Error Code 1033, Status  0003", 0},
        {"echo.obj /dev/full", "Device full error in file /dev/full\n  Error Code 1028", 0},
        {"echo.obj ./echo.obj", "File in use error in file ./echo.obj\n  Error Code 1035, Status  0005", 0},
    };
    for (const auto& [arguments, report, status] : cases) {
        const Result result = run("ufzrun " + arguments);
        EXPECT_THAT(result.output, HasSubstr("\n? Error: " + report + "\nPC = "));
        EXPECT_EQ(result.status, status) << arguments;
        // Empty from the first case on, though no object file was found there.
        EXPECT_EQ(read("echo.pmd"), "");
    }
    EXPECT_EQ(read("echo.obj"), object);
}

// A line typed for a file name, skipped by the program or by the rerun question, or full of digits, costs no more
// memory however long it is.
TEST_F(Session, HoldsNoLongLineInMemory) {
    write("lines.zlv", "program lines; var i: integer; x: real;\nbegin readln; read(i, x); write(i:1, x:4:1) end.");
    run("zlvcomp lines.zlv lines.lst lines.obj");
    // With length 1 the skipped line is `a`, the numbers are `07 2.50` and the answer is `na`;
    // both lengths must print `7 2.5`.
    const auto input_padded_with = [](std::size_t length) {
        const std::string blanks(length, ' ');
        const std::string letters(length, 'a');
        const std::string zeros(length, '0');
        return "lines.obj" + blanks + "\nlines.pmd\n" + letters + "\n" + zeros + "7 2.5" + zeros + "\nn" + letters +
               "\n";
    };
    constexpr long long_line = 5'000'000;
    const Measurement short_lines = measure("ufzrun", input_padded_with(1));
    const Measurement long_lines = measure("ufzrun", input_padded_with(long_line));
    EXPECT_EQ(short_lines.output, "OBJFILE: PMDFILE: - Interpreter Version P5.3uf - \nProgram lines     ...  execution "
                                  "begins ...\n\n\n7 2.5" +
                                      normal_end + question + "\n");
    EXPECT_EQ(long_lines.output, short_lines.output);
    // The margin is half the long line: 5,000,000 / 2048 is 2441 kilobytes, while holding such a
    // line whole would take about 4882.
    EXPECT_LT(long_lines.peak_kilobytes, short_lines.peak_kilobytes + long_line / 2048);
}

/// Blocks a signal in this thread, and so in every program that it starts, for as long as it lives.
class BlockedSignal {
public:
    explicit BlockedSignal(int signal) {
        sigset_t only{};
        sigemptyset(&only);
        sigaddset(&only, signal);
        pthread_sigmask(SIG_BLOCK, &only, &before_);
    }
    // Puts the whole former mask back instead of unblocking, so a signal that was blocked before
    // stays blocked.
    ~BlockedSignal() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    BlockedSignal(const BlockedSignal&) = delete;
    BlockedSignal& operator=(const BlockedSignal&) = delete;

private:
    sigset_t before_{};
};

// A tenth of a second into the next whole second, so that the clock's signal for that second, which the kernel raises
// on time, comes before the line even where a virtual processor stalls for a moment.
void wait_into_the_next_second() {
    using namespace std::chrono;
    std::this_thread::sleep_until(floor<seconds>(system_clock::now()) + 1s + 100ms);
}

// Each line is typed only in a later second than the reading shown before it, however long the interpreter takes to
// start or to answer, so each reading after a line must be greater.
TEST(Console, ClockGoesOnThoughTheParentBlockedItsSignal) {
    const Sandbox sandbox;
    sandbox.write(
        "clock.zlv",
        "program clock; var n: integer;\n"
        "begin n := 0; write(clock:1, '?'); readln(n); write(clock:1, '?'); readln(n); write(clock:1, '?') end.");
    sandbox.run("zlvcomp clock.zlv clock.lst clock.obj");
    // Must come before the dialogues, since a child takes over the mask at the moment it is
    // started.
    const BlockedSignal blocked{SIGALRM};
    const std::array<std::string, 2> interpreters{"ufzrun", "zrun"};
    std::array<Dialogue, 2> runs{sandbox.talk_to(interpreters[0] + " clock.obj clock.pmd"),
                                 sandbox.talk_to(interpreters[1] + " clock.obj clock.pmd")};
    for (std::size_t reading = 1; reading <= 2; ++reading) {
        // The marks are counted from the start of the output, hence `reading` and not 1. Both
        // programs have shown their reading before the one wait that serves them both.
        for (Dialogue& run : runs)
            run.output_until('?', reading);
        wait_into_the_next_second();
        for (const Dialogue& run : runs)
            run.type("1\n");
    }
    for (std::size_t which = 0; which < runs.size(); ++which) {
        const std::string& output = runs[which].output_to_the_end();
        int ticks[3]{};
        const std::size_t shown = output.find("...\n\n\n") + 5;
        ASSERT_EQ(std::sscanf(output.c_str() + shown, "%d?%d?%d?", &ticks[0], &ticks[1], &ticks[2]), 3) << output;
        EXPECT_LT(ticks[0], ticks[1]) << interpreters[which];
        EXPECT_LT(ticks[1], ticks[2]) << interpreters[which];
    }
}

/// Puts on one line what the user sees, and when the machine waits for a key or for the clock.
class Terminal : public TextReader, public TextWriter, public VirtualClock {
public:
    std::string events;

    void write(std::string_view text) override { unseen_ += text; }
    // Only here does text become an event, so output that the console has not flushed is missing
    // from the record at the next wait.
    void flush() override { events += std::exchange(unseen_, {}); }
    void sleep_until(interpreter::Seconds second) override {
        events += "<sleep " + std::to_string(second - now()) + ">";
        VirtualClock::sleep_until(second);
    }

private:
    std::optional<char> next_byte() override {
        if (typed_.empty()) {
            events += "<line>";
            // Taken from the back, this gives `7` and then the newline.
            typed_ = "\n7";
        }
        const char byte = typed_.back();
        typed_.pop_back();
        return byte;
    }

    std::string unseen_;
    std::string typed_; // last character first
};

// `readln(n)` uses up the `7` and the newline; a console that looked one character further would
// record a second `<line>` before `zz`. The 7 is also the length of the sleep.
TEST(Console, ShowsItsOutputBeforeEveryWaitAndReadsNoLineAheadOfNeed) {
    const ObjRecord object =
        object_of("program p; var n: integer;\n"
                  "begin write('a?'); readln(n); write('zz'); sleep(n); write('b?'); read(n) end.");
    Terminal terminal;
    Console console{terminal, terminal};
    interpreter::Random random{0};
    const interpreter::Program program{object};
    interpreter::Machine{program, {console, terminal, random, interpreter::unfair_scheduling}}.interpret();
    EXPECT_EQ(terminal.events, "a?<line>zz<sleep 7>b?<line>");
}

} // namespace
} // namespace zelvan::test
