// The instructions generated so far.
#pragma once

#include "compiler/tables/operation.h"
#include "pcode/object_record.h"

#include <functional>
#include <span>
#include <vector>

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
    /// `current_line` tells which source line an instruction generated now is to record.
    explicit CodeTable(std::function<int()> current_line);

    /// The index that the next instruction will get.
    CodeIndex code_count() const { return static_cast<CodeIndex>(code_.size()); }
    std::span<const InternalInstruction> instructions() const { return code_; }

    void gen0(Op opcode) { gen2(opcode, 0, 0); }
    void gen1(Op opcode, int y) { gen2(opcode, 0, y); }
    void gen2(Op opcode, int x, int y) { gen_typed2(opcode, x, y, TypeCode::NoType); }
    void gen_typed0(Op opcode, TypeCode typetag) { gen_typed2(opcode, 0, 0, typetag); }
    void gen_typed1(Op opcode, int y, TypeCode typetag) { gen_typed2(opcode, 0, y, typetag); }
    void gen_typed2(Op opcode, int x, int y, TypeCode typetag);

    [[nodiscard]] ForwardJump jump(Op opcode);
    /// Makes the jump lead to the next instruction.
    void land(ForwardJump jump) { patch(jump.at, code_count()); }
    void patch(CodeIndex at, int y) { code_.at(at).y = y; }

private:
    std::function<int()> current_line_;
    std::vector<InternalInstruction> code_;
};

} // namespace zelvan::compiler
