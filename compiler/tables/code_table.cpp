#include "compiler/tables/code_table.h"

#include "compiler/tables/capacity.h"

namespace zelvan::compiler {

CodeTable::CodeTable(std::function<int()> current_line) : current_line_{std::move(current_line)} {
    code_.reserve(capacity::code.limit);
}

void CodeTable::gen_typed2(Op opcode, int x, int y, TypeCode typetag) {
    capacity::code.require_room(code_count());
    code_.push_back({opcode, x, y, typetag, current_line_()});
}

ForwardJump CodeTable::jump(Op opcode) {
    const ForwardJump pending{code_count()};
    gen0(opcode);
    return pending;
}

} // namespace zelvan::compiler
