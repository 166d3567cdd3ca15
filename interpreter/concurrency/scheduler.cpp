/*
 * Picks the process for the next slice, and lets time pass when nobody can run. A process stops by
 * leaving a mark in its table entry and giving up its slice, and goes on once the mark is removed.
 * When nobody is ready, the run waits for the earliest timer, or ends in deadlock if there is
 * none.
 */
#include "interpreter/concurrency/scheduler.h"

#include "interpreter/concurrency/rendezvous.h"

namespace zelvan::interpreter {

namespace {

// The draw is 0 to 7 further instructions, so a slice has 1 to 8.
constexpr int longest_slice = 8;

} // namespace

void Scheduler::suspend_on(Address object) {
    processes_.current().waitobj = object;
    end_slice();
}

// With 0 or fewer seconds no timer is set, and the process merely gives up its slice.
void Scheduler::sleep(int seconds) {
    if (seconds > 0)
        join_timer_queue(seconds, processes_.current().pc);
    end_slice();
}

void Scheduler::join_timer_queue(int seconds, CodeIndex wakepc) {
    processes_.current().on_timer = true;
    look_after_this();
    timers_.insert({clock_.clockticks() + seconds, wakepc, processes_.curpr()});
    clock_.mark_stale(); // a timeout of 0 expires at the end of this very instruction
}

void Scheduler::leave_timer_queue(Slot slot) {
    processes_[slot].on_timer = false;
    timers_.remove(slot);
}

void Scheduler::schedule() {
    for (;;) {
        if (const auto slot = choose_ready()) {
            processes_.switch_to(*slot);
            slice_ = environment_.random.below(longest_slice);
            return;
        }
        if (anybody_blocked()) {
            // Has to precede the wait, which reads the front of the timer queue.
            halt_if(timers_.empty(), HaltCode::Deadlock);
            wait_for_event();
            wake_timed_out();
        } else {
            // All who are left wait at a terminate alternative. The main program goes on, unless it is one of them.
            halt_if(processes_.main_process().active, HaltCode::Deadlock);
            processes_.main_process().active = true;
        }
    }
}

std::optional<Slot> Scheduler::choose_ready() {
    std::array<Slot, max_processes> ready{};
    int count = 0;
    for (Slot slot = 1; slot <= processes_.npr(); ++slot)
        if (processes_[slot].ready())
            ready[count++] = slot;
    if (count > 0)
        return ready[environment_.policy.choose(count, environment_.random)];
    // schedule is entered only while the main program is not ready, so this applies after its loop
    // has woken or activated it.
    if (processes_.main_process().ready())
        return main_slot;
    return std::nullopt;
}

bool Scheduler::anybody_blocked() const {
    for (Slot slot = main_slot; slot <= processes_.npr(); ++slot)
        if (processes_[slot].blocked())
            return true;
    return false;
}

void Scheduler::look_at_clock() {
    clock_.tick_clock();
    if (timer_due()) {
        wake_timed_out();
        look_after_this();
    }
}

void Scheduler::wait_for_event() {
    // The wait may be long, so what has been written is shown first.
    environment_.console.output().flush();
    clock_.wait_until(timers_.earliest());
}

void Scheduler::wake_timed_out() {
    // With timers due at 5, 5 and 7 and the clock at 7, this call wakes the two at 5 and leaves
    // the third.
    const Seconds waketime = timers_.earliest();
    while (!timers_.empty() && timers_.earliest() == waketime) {
        const Timer timer = timers_.take_earliest();
        Process& process = processes_[timer.slot];
        clear_select(storage_, process);
        process.on_timer = false;
        process.pc = timer.wakepc;
    }
    // Those due at a later tick wait for the end of the next instruction.
    if (timer_due())
        clock_.mark_stale();
}

} // namespace zelvan::interpreter
