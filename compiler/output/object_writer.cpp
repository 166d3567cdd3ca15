/*
 * Walks the finished code table once and stores the translation of each instruction at the same
 * index in the object record. The type tag does not go over as such: it selects another operation
 * code, or becomes a number in an operand, or is dropped. As instructions are neither added nor
 * removed, a code index held in an operand still points at the right place.
 */
#include "compiler/output/object_writer.h"

#include "compiler/tables/types.h"
#include "pcode/contract.h"

namespace zelvan::compiler {
namespace {

// An operand that the operation's row does not keep goes over as 0.
struct Translation {
    Opcode opcode;
    int x = 0;
    int y = 0;
};

// Types without a kind of their own, such as an enumeration, are handled as integers.
int value_kind(TypeCode type) {
    switch (type) {
    case TypeCode::Boolean: return static_cast<int>(ValueKind::Boolean);
    case TypeCode::Char: return static_cast<int>(ValueKind::Char);
    case TypeCode::Real: return static_cast<int>(ValueKind::Real);
    case TypeCode::Bitset: return static_cast<int>(ValueKind::Bitset);
    default: return static_cast<int>(ValueKind::Integer);
    }
}

// The six relations come in the same order in every family, so the integer code tells the others.
Opcode relation_code(Opcode integers, TypeCode operands) {
    const Opcode equality = operands == TypeCode::Real     ? Opcode::releq_r
                            : operands == TypeCode::Bitset ? Opcode::releq_bs
                                                           : Opcode::releq_i;
    // Moves the integer code's distance from releq_i over to the other family. A code two places
    // after releq_i becomes, for real operands, the code two places after releq_r.
    return static_cast<Opcode>(static_cast<int>(equality) + static_cast<int>(integers) -
                               static_cast<int>(Opcode::releq_i));
}

// The row gives the code and the operands that go over unchanged; the switch takes the few whose code or operands
// the type tag or a flag decides.
Translation translate(const InternalInstruction& instruction) {
    const auto& [op, x, y, tag, line] = instruction;
    const Operation& row = operation(op);
    Translation object{row.opcode, row.keeps_x() ? x : 0, row.keeps_y() ? y : 0};
    const bool real = tag == TypeCode::Real;
    const bool bitset = tag == TypeCode::Bitset;
    switch (op) {
    case Op::releq:
    case Op::relne:
    case Op::rellt:
    case Op::relle:
    case Op::relgt:
    case Op::relge: object.opcode = relation_code(row.opcode, tag); break;
    case Op::iorop: object.opcode = bitset ? Opcode::iorop_bs : row.opcode; break;
    case Op::andop: object.opcode = bitset ? Opcode::andop_bs : row.opcode; break;
    case Op::subop: object.opcode = bitset ? Opcode::subop_bs : real ? Opcode::subop_r : row.opcode; break;
    case Op::addop: object.opcode = real ? Opcode::addop_r : row.opcode; break;
    case Op::mulop: object.opcode = real ? Opcode::mulop_r : row.opcode; break;
    case Op::divop: object.opcode = real ? Opcode::divop_r : row.opcode; break;
    case Op::ldcon: object.opcode = real ? Opcode::ldcon_r : row.opcode; break;
    case Op::rdinp:
    case Op::wrval:
    case Op::wrfrm:
    case Op::wrbas: object.y = value_kind(tag); break;
    case Op::negat: object.y = real ? 1 : 0; break;
    // Tells a simple value, 0, from a structured one, 1.
    case Op::chnwr: object.x = simple_types.contains(tag) ? 0 : 1; break;
    case Op::wrsfm: object.x = 1; break;
    case Op::sel1:
        // For the sentinel cell y is replaced by the sentinel value; for other cells it stays as
        // the row left it.
        if (static_cast<RecordCell>(x) == RecordCell::Sentinel)
            object.y = sentinel;
        break;
    default: break;
    }
    return object;
}

} // namespace

void translate_code(const CodeTable& code, ObjRecord& record, TextWriter& log) {
    CodeIndex index = 0;
    for (const InternalInstruction& instruction : code.instructions()) {
        const auto [opcode, x, y] = translate(instruction);
        // The cast leaves x eight bits, so an operand has to lie between -128 and 127 to go over
        // unchanged.
        record.code.at(index++) = {opcode, static_cast<std::int8_t>(x), 0, to_word(y), to_word(instruction.line)};
        if (opcode == Opcode::prefr)
            log.line(contract::compiler_log::warning_opening, "priorities not implemented");
    }
    // This is the index of the last instruction, not the count: 40 instructions give 39.
    record.lastcode = to_word(code.code_count() - 1);
}

} // namespace zelvan::compiler
