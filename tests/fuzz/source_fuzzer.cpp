// No text may crash or hang the compiler, and whatever it accepts the machine must be able to run.
#include "pcode/numerals.h"
#include "tests/support/workbench.h"

#include <algorithm>
#include <cstdint>

using namespace zelvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source{data, data + size};
    const auto object = test::compile(source).object;
    if (!object)
        return 0;
    try {
        test::run(*object, {.input = source, .policy = interpreter::fair_scheduling});
    } catch (const test::TooMuchOutput&) {
    } catch (const interpreter::MalformedProgram&) {
        // Only by laying one field over another can a program get at the machine's own cells.
        std::string folded = source;
        std::ranges::transform(folded, folded.begin(), to_lower);
        if (folded.find("offset") == std::string::npos)
            throw;
    }
    return 0;
}
