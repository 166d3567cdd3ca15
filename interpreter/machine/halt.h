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
//   its area, before the first instruction;
// - at once, when reading the console or writing to it fails, in the run or in the lines around it: the `FileError`
//   passes through `Machine::interpret` and `run_session`, with no report and no rerun question, to
//   `run_console_program`, which shows the file-error report where the console still takes it and ends the
//   interpreter with status 0. A write is seen to fail when the console's buffer goes out: before a read or a wait for
//   the clock, when the buffer is full, or at the very end, where nobody hears of it. The report file keeps what it
//   held, or only the opening of this run's report where the failure came as the halt went to the console. A failure
//   at the rerun question ends the session in the same way;
// - wherever it stands, on a signal that ends the process, such as the editor sends when its console window is
//   closed: none has a handler but the clock's SIGALRM, so nothing more is written, what the console has not shown
//   yet is lost, and the report file stays as the signal found it. A SIGALRM that is not the clock's is let pass.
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
