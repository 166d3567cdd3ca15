// The instructions generated so far.
#pragma once

#include "compiler/tables/operation.h"
#include "pcode/object_record.h"

#include <array>
#include <span>

namespace zelvan::compiler {

struct InternalInstruction {
    Op opcode;
    int x;
    int y;
    TypeCode typetag;
    int line;
};

/// An instruction whose y is to be a code index that is not known yet.
struct ForwardJump {
    CodeIndex at;
};

class CodeTable {
public:
    /// Each instruction records the value that `current_line` holds when it is generated.
    explicit CodeTable(const int& current_line) : current_line_{current_line} {}

    /// The index that the next instruction will get.
    CodeIndex code_count() const { return count_; }
    std::span<const InternalInstruction> instructions() const { return std::span{code_}.first(count_); }

    void gen0(Op opcode) { gen2(opcode, 0, 0); }
    void gen1(Op opcode, int y) { gen2(opcode, 0, y); }
    void gen2(Op opcode, int x, int y) { gen_typed2(opcode, x, y, TypeCode::NoType); }
    void gen_typed0(Op opcode, TypeCode typetag) { gen_typed2(opcode, 0, 0, typetag); }
    void gen_typed1(Op opcode, int y, TypeCode typetag) { gen_typed2(opcode, 0, y, typetag); }
    void gen_typed2(Op opcode, int x, int y, TypeCode typetag);

    [[nodiscard]] ForwardJump jump(Op opcode);
    /// Makes the jump lead to the next instruction.
    void land(ForwardJump jump) { patch(jump.at, code_count()); }
    void patch(CodeIndex at, int y) { instruction(at).y = y; }

private:
    InternalInstruction& instruction(CodeIndex at);

    const int& current_line_;
    // As many as the machine can hold, so that generating one never has to make room. The first `count_` are in use.
    std::array<InternalInstruction, limits::code> code_;
    CodeIndex count_ = 0;
};

} // namespace zelvan::compiler
