// One run of a program: the instruction cycle, and what each operation code does.
#pragma once

#include "interpreter/concurrency/kernel.h"
#include "interpreter/environment.h"
#include "interpreter/machine/decoded_code.h"
#include "interpreter/machine/program.h"

namespace zelvan::interpreter {

class Machine {
public:
    Machine(const Program& program, const Environment& environment)
        : program_{program}, code_{decode(program.code())}, console_{environment.console}, kernel_{environment} {}

    /// Runs the program until it halts. Throws MalformedProgram if it is not one that the compiler could have made.
    HaltCode interpret();

    /// As the run has left it.
    const Kernel& state() const { return kernel_; }

private:
    void start_main_program();
    void run_until_look(Process& process);
    void halt_after_this(HaltCode code);
    void execute(DecodedInstruction ir, Process& process);

    const Program& program_;
    const DecodedCode code_;
    Console& console_;
    Kernel kernel_;
    HaltCode haltcode_ = HaltCode::Running;
};

} // namespace zelvan::interpreter
