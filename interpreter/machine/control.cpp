/*
 * Carries out calls in two steps, reserve_frame and later call, and the returns and waits that
 * give up the slice. Both steps of one call need the same starts_process, which sends them either
 * to the process table or to the running stack.
 */
#include "interpreter/machine/control.h"

namespace zelvan::interpreter {

void reserve_frame(Kernel& kernel, const Program& program, bool starts_process, int routine) {
    if (starts_process)
        kernel.processes.begin_start(program, routine);
    else
        kernel.stack().reserve_frame(program, routine);
}

void call(Kernel& kernel, const Program& program, bool starts_process, int depth) {
    if (starts_process)
        kernel.processes.complete_start(program, depth);
    else
        kernel.current().pc = kernel.stack().enter_frame(program, depth, kernel.current().pc);
}

void return_from_procedure(Kernel& kernel, const Program& program) {
    kernel.current().pc = kernel.stack().return_from_procedure(program);
    // This pc is a mark and not an address in the code. The process is ended while it is still the
    // current one, and the slice ends with it so that the scheduler chooses again.
    if (kernel.current().pc == end_of_process) {
        kernel.processes.end_current_process();
        kernel.scheduler.end_slice();
    }
}

void await_processes(Kernel& kernel) {
    kernel.processes.release_processes();
    kernel.scheduler.end_slice();
}

} // namespace zelvan::interpreter
