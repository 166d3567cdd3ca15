#include "interpreter/concurrency/rendezvous.h"

#include "interpreter/concurrency/alternatives.h"

namespace zelvan::interpreter {

void MeetingPoint::register_current(int state, CodeIndex resume_at) const {
    kernel_.storage[address_] = state;
    resume() = resume_at;
    partner() = kernel_.processes.curpr();
}

void MeetingPoint::wake_partner() const {
    const Slot slot = partner().integer();
    Process& process = kernel_.processes[slot];
    // Of several records that name this place, the last has overwritten what the others registered.
    for (int index = 0; process.inselect && index < process.alternatives; ++index)
        if (const AltRecord record{kernel_.storage, process.altbase, index}; record.object() == address_)
            process.chosen = record.replicator();
    process.pc = resume().integer();
    clear_select(kernel_.storage, process);
    kernel_.scheduler.leave_timer_queue(slot);
}

void await_alternatives(Kernel& kernel, Address altbase, int count) {
    kernel.current().altbase = altbase;
    kernel.current().alternatives = count;
    kernel.scheduler.end_slice();
}

} // namespace zelvan::interpreter
