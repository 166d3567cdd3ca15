/*
 * Hands a caller's arguments to the process that accepts the entry; whichever side arrives second
 * copies them. The caller is queued in either case, and goes on only when end_accept wakes it.
 */
#include "interpreter/concurrency/entries.h"

namespace zelvan::interpreter {

namespace {

/// What a caller has pushed, and leaves on its stack while it waits.
struct CallRecord {
    static constexpr int header_size = 2;

    Address process_variable() const { return base; }
    Address entry_offset() const { return base + 1; }
    Address arguments() const { return base + header_size; }

    Address base;
};

} // namespace

void call_entry(Kernel& kernel, int parameter_cells) {
    Storage& storage = kernel.storage;
    // The dropped cells keep their contents, and the record is read from just above the new top.
    kernel.stack().drop(CallRecord::header_size + parameter_cells);
    const CallRecord call{kernel.stack().t() + 1};
    const Process& callee = kernel.processes.named_by(storage[call.process_variable()].integer());
    const Entry entry{kernel, callee.stack.stackfirst() + storage[call.entry_offset()].integer()};

    if (entry.acceptor_waits()) {
        storage.copy(call.arguments(), entry.parameters(), parameter_cells);
        // The entry's one cell holds either the acceptor's mark or the queue, so the acceptor is
        // dealt with before the caller is queued.
        entry.wake_partner();
    }
    // Lets begin_accept find the arguments on this caller's stack later.
    kernel.current().altbase = call.base;
    kernel.queues.enqueue_current(entry.callers());
}

void begin_accept(Kernel& kernel, int parameter_cells) {
    const Entry entry{kernel, kernel.stack().pop_integer()};
    if (entry.idle()) {
        entry.offer(kernel.current().pc);
        await_alternatives(kernel, kernel.stack().t() + 1, 1);
    } else {
        const CallRecord call{kernel.queues.first(entry.callers()).altbase};
        kernel.storage.copy(call.arguments(), entry.parameters(), parameter_cells);
    }
}

void end_accept(Kernel& kernel) {
    const Entry entry{kernel, kernel.stack().pop_integer()};
    // Later callers join at the back, so the first is still the one just served.
    kernel.queues.wake_first(entry.callers());
}

} // namespace zelvan::interpreter
