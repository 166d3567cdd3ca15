// The code of a program as the cycle executes it: decoded once, when the run begins.
#pragma once

#include "pcode/object_record.h"

#include <array>
#include <cstdint>
#include <tuple>

namespace zelvan::interpreter {

/// One instruction, reduced to what its execution needs.
struct DecodedInstruction {
    /// The named code that it executes as, or `refused`.
    std::uint8_t code;
    std::int8_t x;
    Word y;

    Opcode opcode() const { return static_cast<Opcode>(code); }
};
static_assert(sizeof(DecodedInstruction) == 4);

/// What no compiled program holds. The run stops at it as at a damaged object file, but only once it gets there.
inline constexpr Opcode refused = Opcode{134};
static_assert(static_cast<int>(refused) == static_cast<int>(Opcode::prcnd) + 1, "above every named code");

using Code = decltype(ObjRecord::code);
using DecodedCode = std::array<DecodedInstruction, std::tuple_size_v<Code>>;

/// One for each instruction. An `ldadr`, `ldval`, `ldind` or `rep1c` whose level is none of the display's becomes
/// `refused`, so that these need not look at their level again.
DecodedCode decode(const Code& code);

} // namespace zelvan::interpreter
