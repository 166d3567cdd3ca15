#include "interpreter/concurrency/resources.h"

#include "interpreter/concurrency/monitors.h"

namespace zelvan::interpreter {

namespace {

Cell& reevaluation_flag(Kernel& kernel) {
    return kernel.storage[Unit{kernel.current().curunit}.reevaluation_flag()];
}

// The queues of the open guards are the top `count` cells, the first guard's lowest.
bool wake_a_caller(Kernel& kernel, int count) {
    const int start = kernel.random.below(count);
    for (int step = 0; step < count; ++step) {
        const int depth = count - 1 - (start + step) % count;
        if (kernel.queues.wake_first(kernel.stack().top(depth).integer()))
            return true;
    }
    return false;
}

} // namespace

bool reevaluating_guards(Kernel& kernel) {
    return reevaluation_flag(kernel).boolean();
}

void begin_guard_chain(Kernel& kernel, CodeIndex chain) {
    Process& process = kernel.current();
    if (!process.guardflag)
        return;
    kernel.stack().push(process.pc);
    kernel.stack().push(sentinel);
    reevaluation_flag(kernel) = true;
    process.pc = chain;
}

void end_guard_chain(Kernel& kernel, const Program& program) {
    Stack& stack = kernel.stack();
    int open_guards = 0;
    while (stack.top(open_guards).integer() != sentinel)
        ++open_guards;
    if (!wake_a_caller(kernel, open_guards))
        release_unit(kernel);
    reevaluation_flag(kernel) = false;
    stack.drop(open_guards + 1);
    const CodeIndex pc = kernel.current().pc = stack.pop_integer();

    // A caller whose own guard was closed has now let go of the resource, but is still an ldadr and a prslp away from
    // its queue. Anybody who opened the guard in between would find nobody to wake.
    if (program.instruction(pc + 1).opcode == Opcode::prslp)
        kernel.scheduler.hold_for(2);
}

void exit_resource(Kernel& kernel, bool after_requeue) {
    kernel.current().guardflag = !after_requeue;
    kernel.current().curunit = kernel.stack().pop_integer();
}

} // namespace zelvan::interpreter
