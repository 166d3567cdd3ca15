// The ways in which a run ends.
//
// The cycle (machine.cpp) executes a stretch of instructions until the scheduler has it look, and at a look it returns
// the halt code if there is one. So a run ends:
// - at the end of an instruction that throws `Halt` for a fault of the student's: the cycle catches it around the
//   instruction and looks at once after it, so its time and its count still pass, and what it did stays done;
// - at the end of `stopx`, in the same way but without a throw;
// - at the look that the scheduler sets at the statement limit, whose code replaces any that the instruction set;
// - at once, without the time or the count of the instruction, on the start of one process too many, which the cycle
//   rethrows; on a deadlock, which the scheduler throws as it chooses who runs next; and on a main frame larger than
//   its area, before the first instruction.
// `MalformedProgram` ends more than the run: the interpreter stops as on a damaged object file.
// A new fault is a `halt_if` where the instruction finds it, a code below, and its reason in the report.
#pragma once

#include <cstddef>

namespace zelvan::interpreter {

enum class HaltCode {
    Running,
    NormalEnd,
    DivisionByZero,
    InvalidIndex,
    IllegalCharacter,
    StorageOverflow,
    ReadPastEnd,
    Deadlock,
    ChannelError,
    ClosedGuards,
    NoQueueSlot,
    TooManyProcesses,
    StatementLimit,
    NoSuchProcess,
    NoUniqueName,
    NoCaseLabel,
    OrdinalOutOfRange,
    MultipleActivation,
    NumericInput,
    BitsetOutOfBounds,
    ArithmeticOverflow,
    InitialInProcess,
};

inline constexpr int statement_limit = 200'000;

/// Thrown for a fault in the student's program. What the instruction has done up to there stays done.
struct Halt {
    HaltCode code;
};

/// Thrown where the object file asks for something that no compiled program can.
struct MalformedProgram {};

inline void halt_if(bool fault, HaltCode code) {
    if (fault) [[unlikely]]
        throw Halt{code};
}

inline void require_well_formed(bool condition) {
    if (!condition) [[unlikely]]
        throw MalformedProgram{};
}

/// The one place where a number that comes from the object file, or from storage, selects an element of anything.
template <typename Table>
auto& checked_element(Table& table, int index, int first_index = 0) {
    // One comparison: below the first index, the difference wraps round to more than any size.
    const std::size_t element = static_cast<unsigned>(index) - static_cast<unsigned>(first_index);
    require_well_formed(element < table.size());
    return table[element];
}

} // namespace zelvan::interpreter
