// Monitors and their conditions, and how a unit, a monitor or a resource, is entered and released.
#pragma once

#include "interpreter/concurrency/kernel.h"
#include "pcode/cell_layouts.h"

namespace zelvan::interpreter {

/// The cells with which the variable of a unit begins. A resource variable has a cell more.
struct Unit {
    /// Doubles as the lock: 0 while the unit is free, and -1 while it is occupied with nobody waiting.
    Address boundary_queue() const { return base + layout::Unit::boundary_queue; }
    /// Those who have resumed a condition and want the monitor back.
    Address urgent_queue() const { return base + layout::Unit::urgent_queue; }
    /// Only in a resource: true while its guard chain runs.
    Address reevaluation_flag() const { return base + layout::Resource::reevaluation_flag; }

    Address base;
};

void enter_unit(Kernel& kernel);
void exit_monitor(Kernel& kernel);
/// Hands the unit that the current process is inside to the next in line, or else frees it.
void release_unit(Kernel& kernel);

void delay_on_condition(Kernel& kernel);
void resume_condition(Kernel& kernel);

} // namespace zelvan::interpreter
