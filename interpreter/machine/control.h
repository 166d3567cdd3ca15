// Jumps, case, for, calls and returns.
#pragma once

#include "interpreter/concurrency/kernel.h"
#include "interpreter/concurrency/select.h"
#include "interpreter/machine/program.h"

#include <utility>

namespace zelvan::interpreter {

inline void jump_if(bool condition, Process& process, CodeIndex target) {
    if (condition)
        process.pc = target;
}

// In the header, so that the cycle jumps where it stands.

namespace detail {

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

} // namespace detail

inline void jump(Kernel& kernel, const Program& program, CodeIndex target) {
    const CodeIndex jumped_over = std::exchange(kernel.current().pc, target);
    // Only the body of a replicated alternative begins with rep1c, and the jump over it follows its record.
    if (program.instruction(jumped_over).opcode == Opcode::rep1c)
        mark_replicator_value(kernel.stack().top());
}

inline void test_case_label(Kernel& kernel, CodeIndex arm) {
    Stack& stack = kernel.stack();
    if (const int label = stack.pop_integer(); label == stack.top().integer()) {
        stack.drop(1);
        kernel.current().pc = arm;
    }
}

inline void enter_for_loop(Kernel& kernel, CodeIndex exit) {
    const detail::ForLoop loop{kernel};
    if (loop.first() <= loop.last()) {
        loop.variable() = loop.first();
    } else {
        loop.leave();
        kernel.current().pc = exit;
    }
}

inline void step_for_loop(Kernel& kernel, CodeIndex body) {
    const detail::ForLoop loop{kernel};
    if (Cell& variable = loop.variable(); variable.integer() < loop.last()) {
        variable = variable.integer() + 1;
        kernel.current().pc = body;
    } else {
        loop.leave();
    }
}

void reserve_frame(Kernel& kernel, const Program& program, bool starts_process, int routine);
void call(Kernel& kernel, const Program& program, bool starts_process, int depth);
void return_from_procedure(Kernel& kernel, const Program& program);
void await_processes(Kernel& kernel);

} // namespace zelvan::interpreter
