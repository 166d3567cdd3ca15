// What the examples and the documents show to a student has to be true.
#include "interpreter/machine/machine.h"
#include "tests/support/sandbox.h"
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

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

/// A fenced block of a document: the word after its opening fence, and the lines between the fences.
struct Block {
    std::string kind;
    std::string text;
};

/// A program of a document, with the blocks after it (up to the next program) that tell what it does.
struct Example {
    std::string program;
    std::string input; // what an `input` block types at the console, for every block of the program
    std::vector<Block> shown;
};

/// Where the next fence at the start of a line stands, from `from` on.
std::size_t next_fence(const std::string& document, std::size_t from) {
    if (from == 0 && document.starts_with("```"))
        return 0;
    const std::size_t line_end = document.find("\n```", from == 0 ? 0 : from - 1);
    return line_end == std::string::npos ? line_end : line_end + 1;
}

std::vector<Example> examples_in(const std::string& document) {
    std::vector<Example> examples;
    for (std::size_t fence = next_fence(document, 0); fence != std::string::npos;) {
        const std::size_t kind_end = document.find('\n', fence);
        const std::size_t closing = next_fence(document, kind_end + 1);
        if (closing == std::string::npos)
            throw std::runtime_error{"a fenced block is not closed"};
        Block block{document.substr(fence + 3, kind_end - fence - 3),
                    document.substr(kind_end + 1, closing - kind_end - 1)};
        if (block.kind == "pascal")
            examples.push_back({std::move(block.text), {}, {}});
        else if (block.kind == "input" && !examples.empty())
            examples.back().input = std::move(block.text);
        else if (!examples.empty())
            examples.back().shown.push_back(std::move(block));
        fence = next_fence(document, closing + 3);
    }
    return examples;
}

std::vector<Example> examples_in_documents() {
    std::vector<Example> examples;
    for (const char* name : {"README.md", "docs/guide.md"})
        std::ranges::move(examples_in(project_file(name)), std::back_inserter(examples));
    return examples;
}

/// What a block after a program tells of it. A block of another kind, such as the commands to type, is not checked.
enum class Shows { nothing, output, console, listing, report };

Shows what_it_shows(const Block& block) {
    if (block.kind == "text")
        return block.text.starts_with("- Interpreter Version") ? Shows::console : Shows::output;
    if (block.kind == "listing")
        return Shows::listing;
    return block.kind == "report" ? Shows::report : Shows::nothing;
}

struct Shown {
    std::string program;
    std::string input;
    std::string text;
};

/// The blocks that show `what` of a program, each with the program and what is typed to it.
std::vector<Shown> shown(Shows what) {
    std::vector<Shown> blocks;
    for (const Example& example : examples_in_documents()) {
        for (const Block& block : example.shown) {
            if (what_it_shows(block) == what)
                blocks.push_back({example.program, example.input, block.text});
        }
    }
    return blocks;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream{text};
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    return lines;
}

/// Whether `text` holds the lines of `excerpt` in a row, where a line "..." stands for any number of lines left out.
/// Blanks at the ends of lines do not count: a listing has them, and a document is better without.
bool holds_excerpt(const std::string& text, const std::string& excerpt) {
    const std::vector<std::string> lines = lines_of(text);
    const std::vector<std::string> wanted = lines_of(excerpt);
    auto from = lines.begin();
    for (auto part = wanted.begin();; ++part) {
        const auto part_end = std::find(part, wanted.end(), "...");
        from = std::search(from, lines.end(), part, part_end);
        if (from == lines.end() && part != part_end)
            return false;
        from += part_end - part;
        if (part_end == wanted.end())
            return true;
        part = part_end;
    }
}

TEST(Documents, SayWhatEachProgramDoes) {
    const std::vector<Example> examples = examples_in_documents();
    ASSERT_FALSE(examples.empty());
    for (const Example& example : examples) {
        EXPECT_TRUE(
            std::ranges::any_of(example.shown, [](const Block& b) { return what_it_shows(b) != Shows::nothing; }))
            << "nothing tells what this does:\n"
            << example.program;
    }
}

TEST(Documents, ShowProgramsWithWhatTheyPrint) {
    for (const auto& [program, input, printed] : shown(Shows::output)) {
        for (const auto policy : {unfair_scheduling, fair_scheduling})
            EXPECT_THAT(outputs_of(program, policy, input), ElementsAre(printed)) << program;
    }
}

// A block of the listing shows where the compiler marks the errors of the program above it.
TEST(Documents, ShowWhereTheErrorsAreMarked) {
    for (const auto& [program, input, excerpt] : shown(Shows::listing)) {
        const std::string listing = compile(program).listing;
        EXPECT_TRUE(holds_excerpt(listing, excerpt)) << excerpt << "is not in the listing:\n" << listing;
    }
}

// A block of the report holds for every run, under both schedules and with every seed.
TEST(Documents, ShowWhatTheReportSays) {
    for (const auto& [program, input, excerpt] : shown(Shows::report)) {
        const ObjRecord object = object_of(program);
        for (const auto policy : {unfair_scheduling, fair_scheduling}) {
            for (unsigned seed = 0; seed < seed_count; ++seed) {
                const std::string report = run(object, {.input = input, .policy = policy, .seed = seed}).report;
                if (!holds_excerpt(report, excerpt)) {
                    ADD_FAILURE() << excerpt << "is not in the report of seed " << seed << ":\n" << report;
                    break;
                }
            }
        }
    }
}

// A block that begins with the banner is the whole console text of a start of the program above it, with what its
// `input` block types, which ends with the answer to the last question, or else answered with n.
TEST(Documents, ShowWhatTheConsoleShows) {
    const Sandbox sandbox;
    const auto consoles = shown(Shows::console);
    EXPECT_FALSE(consoles.empty());
    for (const auto& [program, input, console] : consoles) {
        sandbox.write("shown.zlv", program);
        const auto run = sandbox.run("zlvcomp shown.zlv shown.lst shown.obj >/dev/null && ufzrun shown.obj shown.pmd",
                                     input.empty() ? "n\n" : input);
        // The line end after the answer, which the terminal shows under the typed answer.
        EXPECT_EQ(run.output, console + "\n") << program;
    }
}

/// The program whose text is the last block of Pascal before `position`.
std::string program_before(const std::string& document, std::size_t position) {
    const std::size_t fence = document.rfind("```pascal\n", position);
    if (fence == std::string::npos)
        throw std::runtime_error{"no program before the claim"};
    const std::size_t begin = fence + std::string_view{"```pascal\n"}.size();
    return document.substr(begin, document.find("\n```", begin) + 1 - begin);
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

// The guide tells how far the fair run's count in the race falls from 40, on the first run of each of the sequences
// and over a hundred reruns of each, which go on with the sequence.
TEST(Documents, CountTheRaceAsTheGuideSays) {
    std::string guide = project_file("docs/guide.md");
    std::ranges::replace(guide, '\n', ' ');
    std::smatch claim;
    const std::regex figures{
        R"(count from (\d+) to (\d+) visitors, and 100 reruns of each, 10,000 runs in all, from (\d+) to (\d+))"};
    ASSERT_TRUE(std::regex_search(guide, claim, figures));
    const auto claimed = [&claim](int part) { return std::stoi(claim[part].str()); };

    const ObjRecord object = object_of(project_file("examples/race.zlv"));
    const Program program{object};
    std::set<int> first_runs;
    std::set<int> all_runs;
    for (unsigned seed = 0; seed < seed_count; ++seed) {
        Random random{seed};
        VirtualClock clock;
        for (int rerun = 0; rerun < 100; ++rerun) {
            StringReader input{""};
            StringWriter output;
            Console console{input, output};
            Machine machine{program, {console, clock, random, fair_scheduling}};
            ASSERT_EQ(machine.interpret(), HaltCode::NormalEnd);
            const std::string printed = output.text();
            const int count = std::stoi(printed.substr(printed.find(':') + 1));
            if (rerun == 0)
                first_runs.insert(count);
            all_runs.insert(count);
        }
    }
    EXPECT_EQ(*first_runs.begin(), claimed(1));
    EXPECT_EQ(*first_runs.rbegin(), claimed(2));
    EXPECT_EQ(*all_runs.begin(), claimed(3));
    EXPECT_EQ(*all_runs.rbegin(), claimed(4));
}

} // namespace
} // namespace zelvan::test
