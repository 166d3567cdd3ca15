/*
 * A semaphore's cell counts the signals not yet used, while a waiting process is known only by the
 * address in its waitobj.
 */
#include "interpreter/concurrency/semaphores.h"

namespace zelvan::interpreter {

void wait_semaphore(Kernel& kernel) {
    const Address semaphore = kernel.stack().pop_integer();
    Cell& value = kernel.storage[semaphore];
    // A suspended process does not repeat this test when it is woken: the signal left the value
    // alone and so has already paid for it.
    if (value.integer() > 0)
        value = value.integer() - 1;
    else
        kernel.scheduler.suspend_on(semaphore);
}

// A signal goes straight to a process that waits, so that nobody else can take it first.
void signal_semaphore(Kernel& kernel) {
    const Address semaphore = kernel.stack().pop_integer();
    Cell& value = kernel.storage[semaphore];

    constexpr int slot_count = max_processes + 1;
    // Goes once round the table from a random slot. With waiters in 2 and 5, a start at 3 wakes 5.
    const Slot start = kernel.random.below(slot_count);
    for (int step = 0; step < slot_count; ++step) {
        if (Process& process = kernel.processes[(start + step) % slot_count]; process.waitobj == semaphore) {
            process.waitobj = 0;
            return;
        }
    }
    halt_if(value.integer() == maxint, HaltCode::ArithmeticOverflow);
    value = value.integer() + 1;
}

void initialise_semaphore(Kernel& kernel) {
    halt_if(kernel.processes.curpr() != main_slot, HaltCode::InitialInProcess);
    const Cell value = kernel.stack().pop();
    kernel.storage[kernel.stack().pop_integer()] = value;
}

} // namespace zelvan::interpreter
