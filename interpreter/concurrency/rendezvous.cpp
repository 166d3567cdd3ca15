/*
 * Three cells of a channel or entry hold what is needed to set a waiting process going again, and
 * the second to arrive does so by writing to the process table directly. A process that waits at
 * several places is withdrawn from the others as it is woken.
 */
#include "interpreter/concurrency/rendezvous.h"

namespace zelvan::interpreter {

void MeetingPoint::register_current(int state, CodeIndex resume_at) const {
    cell(layout::MeetingPoint::state) = state;
    cell(layout::MeetingPoint::resume) = resume_at;
    cell(layout::MeetingPoint::partner) = kernel_.processes.curpr();
}

void MeetingPoint::wake_partner() const {
    const Slot slot = cell(layout::MeetingPoint::partner).integer();
    Process& process = kernel_.processes[slot];
    // Of several records that name this place, the last has overwritten what the others registered.
    for (int index = 0; process.inselect && index < process.alternatives; ++index)
        if (const AltRecord record{kernel_.storage, process.altbase, index}; record.object() == address_)
            process.chosen = record.replicator();
    process.pc = cell(layout::MeetingPoint::resume).integer();
    // Comes after the search for the replicator, because it resets the inselect and alternatives
    // that the search reads.
    clear_select(kernel_.storage, process);
    kernel_.scheduler.leave_timer_queue(slot);
}

void await_alternatives(Kernel& kernel, Address altbase, int count) {
    kernel.current().altbase = altbase;
    kernel.current().alternatives = count;
    kernel.scheduler.end_slice();
}

void clear_select(Storage& storage, Process& process) {
    // A timeout has object 0, so without the test this would write to storage cell 0.
    for (int index = 0; index < process.alternatives; ++index)
        if (const AltRecord record{storage, process.altbase, index}; !record.is_timeout())
            storage[record.object()] = 0;
    process.alternatives = 0;
    process.inselect = false;
    process.termwait = false;
}

} // namespace zelvan::interpreter
