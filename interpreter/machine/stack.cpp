#include "interpreter/machine/stack.h"

#include "pcode/cell_counts.h"
#include "pcode/cell_layouts.h"

#include <utility>

namespace zelvan::interpreter {

namespace {

class FrameHeader {
public:
    FrameHeader(Storage& storage, Address base) : storage_{storage}, base_{base} {}

    Cell& result() const { return storage_[base_ + layout::Frame::result]; }
    Cell& return_pc() const { return storage_[base_ + layout::Frame::return_pc]; }
    /// The display entry that this frame has taken the place of.
    Cell& replaced_frame() const { return storage_[base_ + layout::Frame::static_link]; }
    Cell& dynamic_link() const { return storage_[base_ + layout::Frame::dynamic_link]; }
    Cell& routine() const { return storage_[base_ + layout::Frame::routine]; }

private:
    Storage& storage_;
    Address base_;
};

} // namespace

void Stack::push_block(Address source, int count) {
    require_room(count);
    storage_->copy(source, t_ + 1, count);
    t_ += count;
}

void Stack::open_main_frame(int framesize) {
    require_well_formed(framesize >= cell_counts::frame_header);
    require_room(framesize);
    t_ += framesize;
}

void Stack::reserve_frame(const Program& program, int routine) {
    require_room(std::max(program.framesize(routine), cell_counts::frame_header));
    const FrameHeader header{*storage_, t_ + 1};
    header.result() = 0;
    header.routine() = routine;
    t_ += cell_counts::frame_header;
}

// The call keeps the display entry that it replaces, and the return puts it back. Following static links instead
// would go wrong in an accept body and in a guard, which have a scope level but no frame of that level.
CodeIndex Stack::enter_frame(const Program& program, int depth, CodeIndex return_pc) {
    const Address base = t_ - depth;
    const FrameHeader header{*storage_, base};
    const int routine = header.routine().integer();
    header.return_pc() = return_pc;
    header.replaced_frame() = std::exchange(display_entry_for(program.identifier(routine)), base);
    header.dynamic_link() = std::exchange(b_, base);
    while (t_ + 1 < base + program.framesize(routine))
        push(0);
    return program.identifier(routine).adr;
}

CodeIndex Stack::return_from_procedure(const Program& program) {
    const FrameHeader header{*storage_, b_};
    display_entry_for(program.identifier(header.routine().integer())) = header.replaced_frame().integer();
    t_ = b_ - 1;
    b_ = header.dynamic_link().integer();
    return header.return_pc().integer();
}

CodeIndex Stack::return_from_function(const Program& program) {
    const CodeIndex return_pc = return_from_procedure(program);
    ++t_;
    return return_pc;
}

Address& Stack::display_entry_for(const IdentEntry& routine) {
    return checked_element(display_, routine.lev + 1, main_level);
}

} // namespace zelvan::interpreter
