#include "interpreter/machine/control.h"

#include "interpreter/concurrency/select.h"

#include <utility>

namespace zelvan::interpreter {

namespace {

/// The three cells that stay on the stack while a for loop runs.
class ForLoop {
public:
    explicit ForLoop(Kernel& kernel) : kernel_{kernel} {}

    Cell& variable() const { return kernel_.storage[kernel_.stack().top(2).integer()]; }
    int first() const { return kernel_.stack().top(1).integer(); }
    int last() const { return kernel_.stack().top().integer(); }
    void leave() const { kernel_.stack().drop(3); }

private:
    Kernel& kernel_;
};

} // namespace

void jump(Kernel& kernel, const Program& program, CodeIndex target) {
    const CodeIndex jumped_over = std::exchange(kernel.current().pc, target);
    // Only the body of a replicated alternative begins with rep1c, and the jump over it follows its record.
    if (program.instruction(jumped_over).opcode == Opcode::rep1c)
        mark_replicator_value(kernel.stack().top());
}

void test_case_label(Kernel& kernel, CodeIndex arm) {
    Stack& stack = kernel.stack();
    if (const int label = stack.pop_integer(); label == stack.top().integer()) {
        stack.drop(1);
        kernel.current().pc = arm;
    }
}

void enter_for_loop(Kernel& kernel, CodeIndex exit) {
    const ForLoop loop{kernel};
    if (loop.first() <= loop.last()) {
        loop.variable() = loop.first();
    } else {
        loop.leave();
        kernel.current().pc = exit;
    }
}

void step_for_loop(Kernel& kernel, CodeIndex body) {
    const ForLoop loop{kernel};
    if (Cell& variable = loop.variable(); variable.integer() < loop.last()) {
        variable = variable.integer() + 1;
        kernel.current().pc = body;
    } else {
        loop.leave();
    }
}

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
