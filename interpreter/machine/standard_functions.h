// The predeclared functions.
#pragma once

#include "interpreter/concurrency/kernel.h"
#include "pcode/console.h"
#include "pcode/opcode.h"

namespace zelvan::interpreter {

/// Replaces the argument on the stack by the result, or pushes the result of a function that takes none.
void apply_standard_function(StandardFunction function, Kernel& kernel, Console& console);

} // namespace zelvan::interpreter
