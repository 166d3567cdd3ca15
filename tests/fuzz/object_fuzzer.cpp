// No object file may crash or hang the machine, or its report.
#include "tests/support/workbench.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

using namespace zelvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(ObjRecord))
        return 0;
    ObjRecord object;
    std::memcpy(&object, data, sizeof object);
    try {
        test::run(object, {.input = "12 -3.5e2 16#ff\nx\n", .policy = interpreter::fair_scheduling});
    } catch (const test::TooMuchOutput&) {
    } catch (const interpreter::MalformedProgram&) {
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

// Most of an object file is unused, and shifting it spoils all of it. So change a few bytes in place, near some that
// are in use.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t, unsigned seed) {
    constexpr std::size_t window = sizeof(Instruction);
    constexpr int attempts = 100;
    if (size < window)
        return size;
    std::minstd_rand random{seed};
    std::uint8_t* place = nullptr;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        place = data + random() % (size - window + 1);
        if (std::any_of(place, place + window, [](std::uint8_t byte) { return byte != 0; }))
            break;
    }
    LLVMFuzzerMutate(place, window, window);
    return size;
}
