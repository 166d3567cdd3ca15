/*
 * Keeps waiting processes in chains of numbered slots, appending at the back and waking from the
 * front; unused slots form a chain of their own.
 */
#include "interpreter/concurrency/queues.h"

#include <utility>

namespace zelvan::interpreter {

Queues::Queues(Storage& storage, ProcessTable& processes, Scheduler& scheduler)
    : storage_{storage}, processes_{processes}, scheduler_{scheduler} {
    // The last slot keeps slotnext 0, which ends the free list.
    for (int number = 1; number < max_processes; ++number)
        slot(number).slotnext = number + 1;
}

bool Queues::try_enqueue_current(Address queue) {
    // Comes before the slot test, so the process is suspended even when the result is false.
    scheduler_.suspend_on(queue);
    if (slotfree_ == 0)
        return false;
    const int number = std::exchange(slotfree_, slot(slotfree_).slotnext);
    slot(number) = {processes_.curpr(), 0};
    if (empty(queue))
        storage_[queue] = number;
    else
        last_slot(queue).slotnext = number;
    return true;
}

bool Queues::wake_first(Address queue) {
    if (empty(queue))
        return false;
    first(queue).waitobj = 0;
    const int number = storage_[queue].integer();
    // With a queue of slots 3 and 5 and slotfree_ at 8, the queue becomes 5, slot 3 links to 8,
    // and slotfree_ becomes 3.
    storage_[queue] = std::exchange(slot(number).slotnext, std::exchange(slotfree_, number));
    return true;
}

Queues::QueueSlot& Queues::last_slot(Address queue) {
    QueueSlot* last = &slot(storage_[queue].integer());
    for (int length = 1; last->slotnext != 0; ++length) {
        require_well_formed(length < max_processes); // or else the queue goes round in a circle
        last = &slot(last->slotnext);
    }
    return *last;
}

} // namespace zelvan::interpreter
