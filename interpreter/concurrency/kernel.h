// The state of one run: what every means of synchronisation is built on.
#pragma once

#include "interpreter/concurrency/queues.h"
#include "interpreter/concurrency/scheduler.h"
#include "interpreter/environment.h"
#include "interpreter/machine/process_table.h"
#include "interpreter/machine/storage.h"

namespace zelvan::interpreter {

// Members are constructed in the order of their declaration, so storage comes before the
// processes, and both before the scheduler and the queues that are given them.
struct Kernel {
    explicit Kernel(const Environment& environment)
        : random{environment.random}, scheduler{storage, processes, environment} {}
    // The queues hold references to their sibling members, which in a copy would still lead to the
    // first kernel.
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    Process& current() { return processes.current(); }
    Stack& stack() { return processes.stack(); }

    Random& random;
    Storage storage;
    ProcessTable processes{storage};
    Scheduler scheduler;
    Queues queues{storage, processes, scheduler};
};

} // namespace zelvan::interpreter
