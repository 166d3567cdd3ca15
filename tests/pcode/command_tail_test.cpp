/*
 * Feeds each row's arguments and typed input to a `CommandTail` and checks the three names it
 * binds and the prompts it writes.
 */
#include "pcode/command_tail.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvan {
namespace {

TEST(CommandTail, TakesWordsAndAsksForThoseThatAreMissing) {
    const std::string long_path = "/" + std::string(300, 'd') + "/año$1.zlv";
    // A is asked for three times where two lines hold no word; then `a b` serves both A and B. The
    // line of 200 letters is cut at 127, which loses its `b`, so B is asked for.
    const struct {
        std::vector<const char*> arguments;
        std::string typed;
        std::vector<std::string> names;
        std::string prompts;
    } cases[] = {
        {{"a", "b", "c", "ignored"}, "", {"a", "b", "c"}, ""},
        {{"a\tb\f", long_path.c_str()}, "", {"a", "b", long_path}, ""},
        {{"a", "b", " "}, "c\r\n", {"a", "b", "c"}, "C: "},
        {{}, "\n  \na b\nc", {"a", "b", "c"}, "A: A: A: C: "},
        {{"a,b", "c"}, "never read\n", {"a", "", ""}, ""},
        {{"a"}, "", {"a", "", ""}, "B: C: "},
        {{}, std::string(200, 'x') + " b\nc", {std::string(127, 'x'), "c", ""}, "A: B: C: "},
    };
    for (const auto& [arguments, typed, names, prompts] : cases) {
        StringReader input{typed};
        StringWriter output;
        Console console{input, output};
        CommandTail tail{arguments, console};
        // Braces evaluate from left to right, so the prompts come in the order A, B, C.
        const std::vector bound{tail.bind_parameter("A"), tail.bind_parameter("B"), tail.bind_parameter("C")};
        EXPECT_EQ(bound, names);
        EXPECT_EQ(output.text(), prompts);
    }
}

} // namespace
} // namespace zelvan
