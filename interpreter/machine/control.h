// Jumps, case, for, calls and returns.
#pragma once

#include "interpreter/concurrency/kernel.h"
#include "interpreter/machine/program.h"

namespace zelvan::interpreter {

inline void jump_if(bool condition, Process& process, CodeIndex target) {
    if (condition)
        process.pc = target;
}

void jump(Kernel& kernel, const Program& program, CodeIndex target);
void test_case_label(Kernel& kernel, CodeIndex arm);
void enter_for_loop(Kernel& kernel, CodeIndex exit);
void step_for_loop(Kernel& kernel, CodeIndex body);

void reserve_frame(Kernel& kernel, const Program& program, bool starts_process, int routine);
void call(Kernel& kernel, const Program& program, bool starts_process, int depth);
void return_from_procedure(Kernel& kernel, const Program& program);
void await_processes(Kernel& kernel);

} // namespace zelvan::interpreter
