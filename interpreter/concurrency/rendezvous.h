// What channels and entries have in common: the first to arrive waits there, and the second wakes it.
#pragma once

#include "interpreter/concurrency/kernel.h"

namespace zelvan::interpreter {

/// The three cells with which a channel or entry variable begins.
class MeetingPoint {
public:
    MeetingPoint(Kernel& kernel, Address address) : kernel_{kernel}, address_{address} {}

    Address address() const { return address_; }
    /// 0 while nobody is there. What else it holds is up to the channel or entry.
    int state() const { return kernel_.storage[address_].integer(); }
    bool idle() const { return state() == 0; }

    /// Leaves word that the current process waits here, and where it is to go on.
    void register_current(int state, CodeIndex resume_at) const;
    /// Ends the wait of the process that is registered here, with all its other alternatives.
    void wake_partner() const;

protected:
    Kernel& kernel() const { return kernel_; }

private:
    Cell& resume() const { return kernel_.storage[address_ + 1]; }
    Cell& partner() const { return kernel_.storage[address_ + 2]; }

    Kernel& kernel_;
    Address address_;
};

/// Suspends the current process on what it has just popped: `count` records, of which the first is at `altbase`.
void await_alternatives(Kernel& kernel, Address altbase, int count);

} // namespace zelvan::interpreter
