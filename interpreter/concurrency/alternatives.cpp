/*
 * Ends a process's wait by zeroing the state cells that its records name.
 */
#include "interpreter/concurrency/alternatives.h"

namespace zelvan::interpreter {

void clear_select(Storage& storage, Process& process) {
    // A timeout's object is 0, which names no channel or entry.
    for (int index = 0; index < process.alternatives; ++index)
        if (const AltRecord record{storage, process.altbase, index}; !record.is_timeout())
            storage[record.object()] = 0;
    process.alternatives = 0;
    process.inselect = false;
    process.termwait = false;
}

} // namespace zelvan::interpreter
