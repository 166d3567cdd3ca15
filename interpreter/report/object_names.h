// Finds the way back from a cell of storage to what the program calls it, such as "forks[2]" or "buffer.full".
#pragma once

#include "interpreter/machine/process_table.h"
#include "interpreter/machine/program.h"

#include <string>

namespace zelvan::interpreter {

struct ObjectName {
    std::string text;
    TypeCode type;
};

/// The variable, element, field, queue or entry that holds the address, or "?" if there is none.
ObjectName object_name(const Program& program, const ProcessTable& processes, Address address);

} // namespace zelvan::interpreter
