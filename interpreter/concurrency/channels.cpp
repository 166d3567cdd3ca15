/*
 * Passes a message straight from one process's cells to another's: the first to arrive leaves its
 * data address in the channel and waits, and the second copies and wakes it.
 */
#include "interpreter/concurrency/channels.h"

namespace zelvan::interpreter {

namespace {

// The operands are the channel and, above it, the data.
void communicate(Kernel& kernel, Transfer transfer) {
    Stack& stack = kernel.stack();
    const Channel channel{kernel, stack.top(1).integer()};
    // With t at 11, the channel lies in 10 and a single value in 11. After the drop t is 9, so the
    // record starts at 10 and the value is still at its base + 1.
    stack.drop(2);
    if (!channel.idle())
        return channel.complete(transfer);
    channel.offer(transfer, kernel.current().pc);
    await_alternatives(kernel, stack.t() + 1, 1);
}

} // namespace

void Channel::offer(Transfer transfer, CodeIndex resume_at) const {
    register_current(transfer.direction == Direction::Send ? transfer.data : -transfer.data, resume_at);
}

void Channel::complete(Transfer transfer) const {
    const Direction waiting = state() > 0 ? Direction::Send : Direction::Receive;
    halt_if(waiting == transfer.direction, HaltCode::ChannelError);
    // A reader waiting with its variable at 40 left the state -40, so the copy goes to 40.
    if (transfer.direction == Direction::Send)
        kernel().storage.copy(transfer.data, -state(), transfer.count);
    else
        kernel().storage.copy(state(), transfer.data, transfer.count);
    wake_partner();
}

void write_channel(Kernel& kernel, bool is_block, int count) {
    const Stack& stack = kernel.stack();
    communicate(kernel, {Direction::Send, is_block ? stack.top().integer() : stack.t(), count});
}

void read_channel(Kernel& kernel, int count) {
    communicate(kernel, {Direction::Receive, kernel.stack().top().integer(), count});
}

} // namespace zelvan::interpreter
