#include "interpreter/machine/decoded_code.h"

#include <algorithm>

namespace zelvan::interpreter {

namespace {

/// The numbers that have no name, each run of them with the code that they execute as.
struct Unnamed {
    int first;
    int last;
    Opcode executes_as;
};

constexpr std::array unnamed{
    Unnamed{16, 17, Opcode::mkstk},   Unnamed{20, 20, Opcode::ixary}, Unnamed{73, 73, Opcode::lobnd},
    Unnamed{76, 77, Opcode::slabl},   Unnamed{79, 95, Opcode::prefr}, Unnamed{108, 111, Opcode::releq_bs},
    Unnamed{122, 128, Opcode::prjmp},
};

// A number without a name executes as the next number that has one.
static_assert(std::ranges::all_of(unnamed, [](const Unnamed& run) {
    return static_cast<int>(run.executes_as) == run.last + 1;
}));

/// For every number below `refused`, the code that it executes as.
constexpr auto named_codes = [] {
    std::array<Opcode, static_cast<std::size_t>(refused)> named{};
    for (std::size_t code = 0; code < named.size(); ++code)
        named[code] = static_cast<Opcode>(code);
    for (const Unnamed& run : unnamed)
        for (int code = run.first; code <= run.last; ++code)
            named[static_cast<std::size_t>(code)] = run.executes_as;
    return named;
}();

Opcode named(Opcode opcode) {
    const auto code = static_cast<std::size_t>(opcode);
    return code < named_codes.size() ? named_codes[code] : refused;
}

/// These name a level of the display, and the only way for one of them to be wrong there is to name none.
bool names_no_level(Opcode opcode, int level) {
    const bool addresses =
        opcode == Opcode::ldadr || opcode == Opcode::ldval || opcode == Opcode::ldind || opcode == Opcode::rep1c;
    return addresses && (level < main_level || level > limits::levels);
}

} // namespace

DecodedCode decode(const Code& code) {
    DecodedCode decoded{};
    for (std::size_t index = 0; index < decoded.size(); ++index) {
        const Instruction& instruction = code[index];
        Opcode opcode = named(instruction.opcode);
        if (names_no_level(opcode, instruction.x))
            opcode = refused;
        decoded[index] = {static_cast<std::uint8_t>(opcode), instruction.x, instruction.y};
    }
    return decoded;
}

} // namespace zelvan::interpreter
