// Synchronous channels. The partner that arrives second copies the message.
#pragma once

#include "interpreter/concurrency/rendezvous.h"

namespace zelvan::interpreter {

enum class Direction { Send, Receive };

/// One side of a message: the cells that it comes from, or goes to.
struct Transfer {
    Direction direction;
    Address data;
    int count;
};

/// Its state is the address of a waiting writer's data, or minus that of a waiting reader's variable.
class Channel : public MeetingPoint {
public:
    using MeetingPoint::MeetingPoint;

    void offer(Transfer transfer, CodeIndex resume_at) const;
    /// With the partner that is waiting.
    void complete(Transfer transfer) const;
};

void write_channel(Kernel& kernel, bool is_block, int count);
void read_channel(Kernel& kernel, int count);

} // namespace zelvan::interpreter
