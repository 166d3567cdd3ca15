// Entries of processes. A caller stays in the queue of the entry until the accept that serves it has ended.
#pragma once

#include "interpreter/concurrency/rendezvous.h"
#include "pcode/cell_layouts.h"

namespace zelvan::interpreter {

/// Lies in the frame of its process. Its state is the queue of callers, or else says that the process waits to accept.
class Entry : public MeetingPoint {
public:
    using MeetingPoint::MeetingPoint;

    Address callers() const { return address(); }
    Address parameters() const { return address() + layout::MeetingPoint::size; }

    bool acceptor_waits() const { return state() < 0; }
    void offer(CodeIndex resume_at) const { register_current(-1, resume_at); }
};

void call_entry(Kernel& kernel, int parameter_cells);
void begin_accept(Kernel& kernel, int parameter_cells);
void end_accept(Kernel& kernel);

} // namespace zelvan::interpreter
