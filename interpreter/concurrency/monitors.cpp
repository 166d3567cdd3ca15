#include "interpreter/concurrency/monitors.h"

#include <utility>

namespace zelvan::interpreter {

namespace {

constexpr int vacant = 0;
constexpr int occupied = -1;

} // namespace

// The unit that the process was inside before stays occupied, and is remembered on the stack.
void enter_unit(Kernel& kernel) {
    Cell& operand = kernel.stack().top();
    const Unit unit{operand.integer()};
    operand = std::exchange(kernel.current().curunit, unit.base);
    if (Cell& lock = kernel.storage[unit.boundary_queue()]; lock.integer() == vacant)
        lock = occupied;
    else
        kernel.queues.enqueue_current(unit.boundary_queue());
}

void exit_monitor(Kernel& kernel) {
    release_unit(kernel);
    kernel.current().curunit = kernel.stack().pop_integer();
}

void release_unit(Kernel& kernel) {
    const Unit unit{kernel.current().curunit};
    if (kernel.queues.wake_first(unit.urgent_queue()))
        return;
    const bool handed_over = kernel.queues.wake_first(unit.boundary_queue());
    if (kernel.queues.empty(unit.boundary_queue()))
        kernel.storage[unit.boundary_queue()] = handed_over ? occupied : vacant;
}

// An initialisation body uses conditions without being inside its monitor.
void delay_on_condition(Kernel& kernel) {
    const bool queued = kernel.queues.try_enqueue_current(kernel.stack().pop_integer());
    if (kernel.current().curunit != 0)
        release_unit(kernel);
    halt_if(!queued, HaltCode::NoQueueSlot);
}

// The resumed process has the monitor at once, so what it was waiting for still holds.
void resume_condition(Kernel& kernel) {
    const Unit monitor{kernel.current().curunit};
    if (kernel.queues.wake_first(kernel.stack().pop_integer()) && monitor.base != 0)
        kernel.queues.enqueue_current(monitor.urgent_queue());
}

} // namespace zelvan::interpreter
