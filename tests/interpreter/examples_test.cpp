// What the examples and the documents show to a student has to be true.
#include "tests/support/sandbox.h"
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace zelvan::test {
namespace {

using namespace interpreter;
using testing::ElementsAre;

std::string project_file(const std::string& name) {
    return read_file(ZELVAN_SOURCE_DIR "/" + name);
}

TEST(Examples, GiveOneResultUnderEverySchedule) {
    const std::pair<std::string, std::string> examples[] = {
        {"semaphores", "Visitors counted: 40\n"},
        {"monitor", "abcdefghijklmnopqrstuvwxyz\n"},
        {"channels", "Sensor 2 reads 12\nSensor 1 reads 31\nNo more readings\n"},
        {"entries", "Withdrew 100, which leaves 20\n"},
        {"resource", "Boats going out: 2\nBoats going out: 1\nBoats going out: 3\n"},
    };
    for (const auto& [name, output] : examples)
        for (const auto policy : {unfair_scheduling, fair_scheduling})
            EXPECT_THAT(outputs_of(project_file("examples/" + name + ".zlv"), policy), ElementsAre(output));
}

TEST(Examples, OnlyTheFairRunShowsTheRace) {
    const std::string race = project_file("examples/race.zlv");
    EXPECT_THAT(outputs_of(race, unfair_scheduling), ElementsAre("Visitors counted: 40\n"));
    EXPECT_THAT(outputs_of(race, fair_scheduling), testing::Each(testing::MatchesRegex("Visitors counted: [1-3].\n")));
}

TEST(Examples, ThePhilosophersStarve) {
    const Outcome outcome = run(object_of(project_file("examples/deadlock.zlv")));
    EXPECT_EQ(outcome.haltcode, HaltCode::Deadlock);
    EXPECT_THAT(outcome.report, testing::ContainsRegex(R"(guest\[3\][^-]*fork\[1\] \(semaphore\))"));
}

/// The text of the fenced block that opens at `fence`.
std::string block_at(const std::string& document, std::size_t fence) {
    const std::size_t begin = document.find('\n', fence) + 1;
    return document.substr(begin, document.find("```", begin) - begin);
}

// Each block of Pascal is a whole program, and the next block is what it prints.
TEST(Documents, ShowProgramsWithWhatTheyPrint) {
    for (const char* name : {"README.md", "docs/guide.md"}) {
        const std::string document = project_file(name);
        std::size_t fence = document.find("```pascal");
        ASSERT_NE(fence, std::string::npos);
        for (; fence != std::string::npos; fence = document.find("```pascal", fence + 1)) {
            const std::string printed = block_at(document, document.find("```text", fence));
            for (const auto policy : {unfair_scheduling, fair_scheduling})
                EXPECT_THAT(outputs_of(block_at(document, fence), policy), ElementsAre(printed));
        }
    }
}

/// The program whose text is the last block of Pascal before `position`.
std::string program_before(const std::string& document, std::size_t position) {
    const std::size_t fence = document.rfind("```pascal", position);
    if (fence == std::string::npos)
        throw std::runtime_error{"no program before the console text"};
    return block_at(document, fence);
}

// A block that begins with the banner is the whole console text of a run of the program above it, answered with n.
TEST(Documents, ShowWhatTheConsoleShows) {
    const Sandbox sandbox;
    int shown = 0;
    for (const char* name : {"README.md", "docs/guide.md"}) {
        const std::string document = project_file(name);
        for (std::size_t fence = document.find("```text\n- Interpreter Version"); fence != std::string::npos;
             fence = document.find("```text\n- Interpreter Version", fence + 1)) {
            sandbox.write("shown.zlv", program_before(document, fence));
            const auto run =
                sandbox.run("zlvcomp shown.zlv shown.lst shown.obj >/dev/null && ufzrun shown.obj shown.pmd", "n\n");
            // The line end after the answer, which the terminal shows under the typed n.
            EXPECT_EQ(run.output, block_at(document, fence) + "\n") << name;
            ++shown;
        }
    }
    EXPECT_GT(shown, 0);
}

// The guide says how many cells of variables fit in a process; one more must not.
TEST(Documents, FillAProcessToTheLastCell) {
    const std::string guide = project_file("docs/guide.md");
    const std::size_t claim = guide.find("all 193 cells fit'");
    ASSERT_NE(claim, std::string::npos);
    const std::string fitting = program_before(guide, claim);
    std::string overfull = fitting;
    for (std::size_t at = overfull.find("193"); at != std::string::npos; at = overfull.find("193", at))
        overfull.replace(at, 3, "194");
    EXPECT_EQ(run(object_of(fitting)).haltcode, HaltCode::NormalEnd);
    EXPECT_EQ(run(object_of(overfull)).haltcode, HaltCode::StorageOverflow);
}

} // namespace
} // namespace zelvan::test
