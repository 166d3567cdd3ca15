// Resources. Whoever gives one up first runs through all its guards, and passes it to a caller whose guard is open.
#pragma once

#include "interpreter/concurrency/kernel.h"
#include "interpreter/machine/program.h"

namespace zelvan::interpreter {

/// Whether the guard just evaluated was evaluated for the chain, and not for a caller on its way in.
bool reevaluating_guards(Kernel& kernel);

void begin_guard_chain(Kernel& kernel, CodeIndex chain);
void end_guard_chain(Kernel& kernel, const Program& program);
void exit_resource(Kernel& kernel, bool after_requeue);

} // namespace zelvan::interpreter
