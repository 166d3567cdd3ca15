// zlvcomp as a program: its three files, and the log that the editor reads.
#pragma once

#include "pcode/command_tail.h"
#include "pcode/console.h"

namespace zelvan::compiler {

void run_compiler(CommandTail& tail, Console& console);

} // namespace zelvan::compiler
