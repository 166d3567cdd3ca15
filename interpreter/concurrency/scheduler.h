// Decides who executes the next instruction, keeps the timers, and finds deadlock.
#pragma once

#include "interpreter/concurrency/timer_queue.h"
#include "interpreter/environment.h"
#include "interpreter/machine/process_table.h"

#include <optional>

namespace zelvan::interpreter {

class Scheduler {
public:
    Scheduler(Storage& storage, ProcessTable& processes, const Environment& environment)
        : storage_{storage}, processes_{processes}, environment_{environment}, clock_{environment.clock} {}

    /// Before the first instruction, and wherever `count_instruction` asks for it. The main program runs whenever it
    /// can; a process, for a slice at a time.
    void choose_process() {
        if (held_ > 0) {
            --held_;
        } else if (processes_.main_process().ready()) {
            if (processes_.curpr() != main_slot)
                processes_.switch_to(main_slot);
        } else if (slice_ > 0) {
            --slice_;
        } else {
            schedule();
        }
        // Only an instruction that suspends the main program, or holds the processor, changes that choice.
        look_after(held_ == 0 && processes_.main_process().ready() ? statement_limit - stmtcount() : 1);
    }

    /// After every instruction: whether the cycle has to stop and look, at the halt, the statement limit and the
    /// next choice of process.
    bool count_instruction() { return --until_look_ == 0; }
    /// The instructions executed so far.
    int stmtcount() const { return look_at_ - until_look_; }
    /// The instruction under way has halted the run, or may have changed who runs next.
    void look_after_this() { look_after(1); }

    /// After every instruction. Nothing is due unless the second has changed or a timer has been set since.
    void advance_time() {
        if (clock_.stale()) [[unlikely]]
            look_at_clock();
    }

    Seconds clockticks() const { return clock_.clockticks(); }

    void end_slice() {
        slice_ = 0;
        look_after_this();
    }
    /// Nobody comes between the current process and its next few instructions, not even the main program.
    void hold_for(int instructions) {
        held_ = instructions;
        look_after_this();
    }
    /// The current process waits on a semaphore or in a queue, until somebody clears its waitobj.
    void suspend_on(Address object);

    void sleep(int seconds);
    /// Unless something else wakes it first, the current process goes on at `wakepc` after `seconds`.
    void join_timer_queue(int seconds, CodeIndex wakepc);
    void leave_timer_queue(Slot slot);

private:
    void look_after(int instructions) {
        look_at_ = stmtcount() + instructions;
        until_look_ = instructions;
    }
    void schedule();
    std::optional<Slot> choose_ready();
    bool anybody_blocked() const;
    void look_at_clock();
    bool timer_due() const { return !timers_.empty() && timers_.earliest() <= clock_.clockticks(); }
    void wait_for_event();
    void wake_timed_out();

    Storage& storage_;
    ProcessTable& processes_;
    Environment environment_;
    ProgramClock clock_;
    TimerQueue timers_;
    int slice_ = 0; // instructions granted after the current one
    int held_ = 0;
    int look_at_ = 0; // the stmtcount at which the cycle looks next
    int until_look_ = 0;
};

} // namespace zelvan::interpreter
