// The ways in which a run ends.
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
