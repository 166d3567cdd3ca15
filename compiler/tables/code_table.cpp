/*
 * Appends instructions to a fixed array and lets their y be filled in later. A forward jump is
 * generated with y = 0, and land sets it to the index of the next instruction.
 */
#include "compiler/tables/code_table.h"

#include "compiler/tables/capacity.h"

#include <stdexcept>

namespace zelvan::compiler {

void CodeTable::gen_typed2(Op opcode, int x, int y, TypeCode typetag) {
    capacity::code.require_room(count_);
    code_[static_cast<std::size_t>(count_++)] = {opcode, x, y, typetag, current_line_};
}

InternalInstruction& CodeTable::instruction(CodeIndex at) {
    if (at < 0 || at >= count_)
        throw std::out_of_range{"no instruction has been generated there"};
    return code_[static_cast<std::size_t>(at)];
}

ForwardJump CodeTable::jump(Op opcode) {
    const ForwardJump pending{code_count()};
    gen0(opcode);
    return pending;
}

} // namespace zelvan::compiler
