#include "interpreter/concurrency/monitors.h"

#include <utility>

namespace zelvan::interpreter {

namespace {

constexpr int vacant = 0;
constexpr int occupied = -1;

} // namespace

// The unit that the process was inside before stays occupied, and is remembered on the stack.
void enter_monitor(Kernel& kernel) {
    Cell& operand = kernel.stack().top();
    const Monitor monitor{operand.integer()};
    operand = std::exchange(kernel.current().curmonitor, monitor.base);
    if (Cell& lock = kernel.storage[monitor.boundary_queue()]; lock.integer() == vacant)
        lock = occupied;
    else
        kernel.queues.enqueue_current(monitor.boundary_queue());
}

void exit_monitor(Kernel& kernel) {
    release_monitor(kernel);
    kernel.current().curmonitor = kernel.stack().pop_integer();
}

void release_monitor(Kernel& kernel) {
    const Monitor monitor{kernel.current().curmonitor};
    if (kernel.queues.wake_first(monitor.urgent_queue()))
        return;
    const bool handed_over = kernel.queues.wake_first(monitor.boundary_queue());
    if (kernel.queues.empty(monitor.boundary_queue()))
        kernel.storage[monitor.boundary_queue()] = handed_over ? occupied : vacant;
}

// An initialisation body uses conditions without being inside its monitor.
void delay_on_condition(Kernel& kernel) {
    const bool queued = kernel.queues.try_enqueue_current(kernel.stack().pop_integer());
    if (kernel.current().curmonitor != 0)
        release_monitor(kernel);
    halt_if(!queued, HaltCode::NoQueueSlot);
}

// The resumed process has the monitor at once, so what it was waiting for still holds.
void resume_condition(Kernel& kernel) {
    const Monitor monitor{kernel.current().curmonitor};
    if (kernel.queues.wake_first(kernel.stack().pop_integer()) && monitor.base != 0)
        kernel.queues.enqueue_current(monitor.urgent_queue());
}

} // namespace zelvan::interpreter
