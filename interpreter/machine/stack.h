// One area of storage, used as a stack of frames with operands on top.
#pragma once

#include "interpreter/machine/program.h"
#include "interpreter/machine/storage.h"

namespace zelvan::interpreter {

class Stack {
public:
    /// An empty stack on the cells `stackfirst` to `stacklimit`.
    Stack(Storage& storage, Address stackfirst, Address stacklimit)
        : storage_{&storage}, stackfirst_{stackfirst}, stacklimit_{stacklimit}, t_{stackfirst - 1}, b_{stackfirst} {}

    Address stackfirst() const { return stackfirst_; }
    /// The last cell in use.
    Address t() const { return t_; }

    Cell& top(int depth = 0) const { return (*storage_)[t_ - depth]; }
    void push(Cell cell) {
        require_room(1);
        (*storage_)[++t_] = cell;
    }
    Cell pop() { return (*storage_)[t_--]; }
    int pop_integer() { return pop().integer(); }
    /// The cells keep their contents, and a process that waits leaves there what its partner will need.
    void drop(int count) {
        require_well_formed(count >= 0 && count <= t_ + 1 - stackfirst_);
        t_ -= count;
    }
    void push_block(Address source, int count);

    /// Only for a level of the display, which the code that names one is checked for before it runs.
    Address variable(int level, int offset) const {
        return display_[static_cast<std::size_t>(level - main_level)] + offset;
    }

    /// The main program's frame is the first on its stack, and nobody calls it.
    void open_main_frame(int framesize);
    /// The first step of a call. The arguments are pushed next.
    void reserve_frame(const Program& program, int routine);
    /// Completes the frame whose first cell is `depth` below the top, and gives where its routine begins.
    CodeIndex enter_frame(const Program& program, int depth, CodeIndex return_pc);
    /// Removes the frame, and gives where to go on.
    CodeIndex return_from_procedure(const Program& program);
    /// The same, leaving the result on the stack.
    CodeIndex return_from_function(const Program& program);

private:
    void require_room(int count) const { halt_if(t_ + count > stacklimit_, HaltCode::StorageOverflow); }
    Address& display_entry_for(const IdentEntry& routine);

    Storage* storage_;
    Address stackfirst_;
    Address stacklimit_;
    Address t_;
    Address b_;
    std::array<Address, limits::levels> display_{}; // the main frame, at level 1, is at 0 for everybody
};

} // namespace zelvan::interpreter
