// Who is to be woken when: earliest first, and among equals in the order in which they came.
#pragma once

#include "interpreter/concurrency/clock.h"
#include "interpreter/machine/process_table.h"

#include <vector>

namespace zelvan::interpreter {

struct Timer {
    Seconds waketime;
    CodeIndex wakepc;
    Slot slot;
};

class TimerQueue {
public:
    TimerQueue() { timers_.reserve(max_processes + 1); }

    bool empty() const { return timers_.empty(); }
    Seconds earliest() const { return timers_.front().waketime; }

    void insert(Timer timer);
    void remove(Slot slot);
    Timer take_earliest();

private:
    std::vector<Timer> timers_;
};

} // namespace zelvan::interpreter
