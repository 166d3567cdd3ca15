// The main program and the processes: where each stands, what it waits for, and how one starts and ends.
#pragma once

#include "interpreter/machine/stack.h"

#include <vector>

namespace zelvan::interpreter {

using Slot = int;
inline constexpr Slot main_slot = 0;

struct Process {
    Stack stack;
    CodeIndex pc = 0;
    bool active = false; // started and not ended; the main program is not active while it waits at coend

    Address waitobj = 0;   // the semaphore or queue that it waits on
    int alternatives = 0;  // or on how many channels, entries and timeouts it waits,
    Address altbase = 0;   // and where on its stack the first of them is described
    bool inselect = false; // only then are those descriptions whole records
    bool termwait = false; // at a terminate alternative: it may wait for ever without being deadlocked
    bool on_timer = false;
    int chosen = 0; // the replicator value of the alternative that completed its last select

    Address curunit = 0;   // the monitor or resource that it is inside
    bool guardflag = true; // false on the way back from a requeue, through resources that it has left already

    Address procvar = 0;          // the variable that names it
    std::uint16_t generation = 0; // how many processes have had the slot before it

    bool ready() const { return active && waitobj == 0 && alternatives == 0 && !termwait && !on_timer; }
    bool blocked() const { return active && !termwait && !ready(); }
};

class ProcessTable {
public:
    explicit ProcessTable(Storage& storage);
    ProcessTable(const ProcessTable&) = delete;
    ProcessTable& operator=(const ProcessTable&) = delete;

    Process& operator[](Slot slot) { return checked_element(proctab_, slot); }
    const Process& operator[](Slot slot) const { return checked_element(proctab_, slot); }

    Slot curpr() const { return curpr_; }
    void switch_to(Slot slot);
    Process& current() { return *current_; }
    Process& main_process() { return proctab_.front(); }
    /// The last slot that takes part in scheduling. None does before coend.
    Slot npr() const { return released_ ? highest_started_ : main_slot; }

    /// Whose stack the instructions act on. While the main program starts a process, it evaluates the index and the
    /// arguments on the stack of that process, and remains the one that runs, calls and waits.
    Slot working_slot() const { return curpr_ == main_slot ? building_ : curpr_; }
    Stack& stack() { return *stack_; }

    // The three steps of a process start.
    void begin_start(const Program& program, int process_type);
    void name_new_process(Address variable);
    void complete_start(const Program& program, int depth);

    /// At coend.
    void release_processes();
    void end_current_process();

    /// The live process that a process variable names.
    Process& named_by(Address variable);
    /// The process in whose area a cell beyond the main program's lies.
    const Process& owner_of(Address address) const;

private:
    Process fresh_process(Slot slot) const;
    Process& new_process();
    void build_in(Slot slot);

    Storage& storage_;
    std::vector<Process> proctab_;
    Slot curpr_ = main_slot;
    Slot building_ = main_slot;  // while no start is under way
    Process* current_ = nullptr; // these two follow from the two above, and every instruction asks for them
    Stack* stack_ = nullptr;
    Slot highest_started_ = main_slot;
    bool released_ = false;
};

/// The return index in the outermost frame of a process. No call can stand before the first instruction.
inline constexpr CodeIndex end_of_process = 0;

} // namespace zelvan::interpreter
