// The first-in-first-out queues of units, conditions, entries and guards, built from one pool of slots.
#pragma once

#include "interpreter/concurrency/scheduler.h"

namespace zelvan::interpreter {

/// A queue is a cell of storage that holds the number of its first slot, or 0 or less while it is empty.
class Queues {
public:
    Queues(Storage& storage, ProcessTable& processes, Scheduler& scheduler);

    bool empty(Address queue) const { return storage_[queue].integer() <= 0; }
    Process& first(Address queue) { return processes_[slot(storage_[queue].integer()).slotproc]; }

    /// Suspends the current process at the back of the queue.
    void enqueue_current(Address queue) { halt_if(!try_enqueue_current(queue), HaltCode::NoQueueSlot); }
    /// The same for a caller that has more to do before the run halts. False if no slot was free.
    [[nodiscard]] bool try_enqueue_current(Address queue);
    /// Lets the first in the queue go on. False if there is none.
    bool wake_first(Address queue);

private:
    struct QueueSlot {
        Slot slotproc;
        int slotnext; // 0 ends a queue, and the free list
    };

    QueueSlot& slot(int number) { return checked_element(slots_, number, 1); }
    QueueSlot& last_slot(Address queue);

    Storage& storage_;
    ProcessTable& processes_;
    Scheduler& scheduler_;
    std::array<QueueSlot, max_processes> slots_{};
    int slotfree_ = 1;
};

} // namespace zelvan::interpreter
