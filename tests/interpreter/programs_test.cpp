// Runs every program of tests/programs under both schedulers with every seed.
//
// The compiler stops reading at the final period, and what the program must do is written after it, in sections:
//   --- prints     all that it writes; nothing, where the section is left out
//   --- reports    a passage of its post-mortem report, as often as needed; without one, it must end normally
#include "tests/support/sandbox.h"
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

const std::filesystem::path folder = ZELVAN_SOURCE_DIR "/tests/programs";

std::vector<std::string> program_names() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator{folder})
        names.push_back(file.path().stem());
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> sections(const std::string& text, const std::string& title) {
    const std::string heading = "\n--- " + title + "\n";
    std::vector<std::string> found;
    for (std::size_t at = text.find(heading); at != std::string::npos; at = text.find(heading, at + 1)) {
        const std::size_t begin = at + heading.size();
        const std::size_t next = text.find("\n--- ", begin - 1);
        found.push_back(text.substr(begin, next == std::string::npos ? next : next + 1 - begin));
    }
    return found;
}

class Programs : public testing::TestWithParam<std::string> {};

TEST_P(Programs, DoWhatTheySayUnderEverySchedule) {
    const std::string source = read_file(folder / (GetParam() + ".zlv"));
    const ObjRecord object = object_of(source);
    const auto prints = sections(source, "prints");
    const auto reports = sections(source, "reports");
    ASSERT_FALSE(prints.empty() && reports.empty());

    for (const auto policy : {interpreter::unfair_scheduling, interpreter::fair_scheduling}) {
        for (unsigned seed = 0; seed < seed_count; ++seed) {
            SCOPED_TRACE(testing::Message{} << policy.banner_mark << "zrun, seed " << seed);
            const Outcome outcome = run(object, {.policy = policy, .seed = seed});
            ASSERT_EQ(outcome.report.empty(), reports.empty()) << outcome.output << outcome.report;
            ASSERT_EQ(outcome.output, prints.empty() ? "" : prints.front());
            for (const std::string& passage : reports)
                ASSERT_THAT(outcome.report, testing::HasSubstr(passage));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Programs, testing::ValuesIn(program_names()), [](const auto& test) { return test.param; });

} // namespace
} // namespace zelvan::test
