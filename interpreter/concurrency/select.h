// The select statement and its replicators.
#pragma once

#include "interpreter/concurrency/kernel.h"
#include "pcode/opcode.h"

namespace zelvan::interpreter {

/// Pops the records of the open alternatives, and takes one that is ready or waits for them all.
void select_alternative(Kernel& kernel, bool by_priority, SelectMode mode);

/// For the replicator value that ends a record, so that a value of -1 is not taken for the sentinel.
void mark_replicator_value(Cell& value);
void step_replicator(Kernel& kernel, CodeIndex test);

} // namespace zelvan::interpreter
