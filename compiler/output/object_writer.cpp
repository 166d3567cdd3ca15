#include "compiler/output/object_writer.h"

#include "compiler/tables/types.h"

#include <stdexcept>

namespace zelvan::compiler {
namespace {

struct Translation {
    Opcode opcode;
    int x = 0;
    int y = 0;
};

int value_kind(TypeCode type) {
    switch (type) {
    case TypeCode::Boolean: return static_cast<int>(ValueKind::Boolean);
    case TypeCode::Char: return static_cast<int>(ValueKind::Char);
    case TypeCode::Real: return static_cast<int>(ValueKind::Real);
    case TypeCode::Bitset: return static_cast<int>(ValueKind::Bitset);
    default: return static_cast<int>(ValueKind::Integer);
    }
}

// The six relations come in the same order in every family.
Opcode relation_code(Op relation, TypeCode operands) {
    const Opcode equality = operands == TypeCode::Real     ? Opcode::releq_r
                            : operands == TypeCode::Bitset ? Opcode::releq_bs
                                                           : Opcode::releq_i;
    return static_cast<Opcode>(static_cast<int>(equality) + static_cast<int>(relation) - static_cast<int>(Op::releq));
}

Translation translate(const InternalInstruction& instruction) {
    const auto& [op, x, y, tag, line] = instruction;
    const bool real = tag == TypeCode::Real;
    const bool bitset = tag == TypeCode::Bitset;
    switch (op) {
    case Op::ldadr: return {Opcode::ldadr, x, y};
    case Op::ldval: return {Opcode::ldval, x, y};
    case Op::ldind: return {Opcode::ldind, x, y};
    case Op::updis: return {Opcode::updis, x, y};
    case Op::cobeg: return {Opcode::cobeg};
    case Op::coend: return {Opcode::coend};
    case Op::swait: return {Opcode::swait, x};
    case Op::signl: return {Opcode::signl};
    case Op::stfun: return {Opcode::stfun, 0, y};
    case Op::ixrec: return {Opcode::ixrec, 0, y};
    case Op::jmpuc: return {Opcode::jmpuc, 0, y};
    case Op::jmpiz: return {Opcode::jmpiz, 0, y};
    case Op::for1u: return {Opcode::for1u, 0, y};
    case Op::for2u: return {Opcode::for2u, 0, y};
    case Op::mkstk: return {Opcode::mkstk, x, y};
    case Op::calls: return {Opcode::calls, x, y};
    case Op::ixary: return {Opcode::ixary, 0, y};
    case Op::ldblk: return {Opcode::ldblk, 0, y};
    case Op::cpblk: return {Opcode::cpblk, 0, y};
    case Op::ldcon: return {real ? Opcode::ldcon_r : Opcode::ldcon, 0, y};
    case Op::float_: return {Opcode::float_, 0, y};
    case Op::rdinp: return {Opcode::rdinp, 0, value_kind(tag)};
    case Op::wrstr: return {Opcode::wrstr, 0, y};
    case Op::wrval: return {Opcode::wrval, 0, value_kind(tag)};
    case Op::stopx: return {Opcode::stopx};
    case Op::rproc: return {Opcode::rproc, x};
    case Op::rfunc: return {Opcode::rfunc};
    case Op::rpadr: return {Opcode::rpadr};
    case Op::notop: return {Opcode::notop};
    case Op::negat: return {Opcode::negat, 0, real ? 1 : 0};
    case Op::store: return {Opcode::store};
    case Op::releq:
    case Op::relne:
    case Op::rellt:
    case Op::relle:
    case Op::relgt:
    case Op::relge: return {relation_code(op, tag)};
    case Op::iorop: return {bitset ? Opcode::iorop_bs : Opcode::iorop_b};
    case Op::addop: return {real ? Opcode::addop_r : Opcode::addop_i};
    case Op::subop: return {bitset ? Opcode::subop_bs : real ? Opcode::subop_r : Opcode::subop_i};
    case Op::andop: return {bitset ? Opcode::andop_bs : Opcode::andop_b};
    case Op::mulop: return {real ? Opcode::mulop_r : Opcode::mulop_i};
    case Op::divop: return {real ? Opcode::divop_r : Opcode::divop_i};
    case Op::modop: return {Opcode::modop};
    case Op::rdlin: return {Opcode::rdlin};
    case Op::wrlin: return {Opcode::wrlin};
    case Op::sel0: return {Opcode::sel0, x, y};
    case Op::chnwr: return {Opcode::chnwr, simple_types.contains(tag) ? 0 : 1, y};
    case Op::chnrd: return {Opcode::chnrd, 0, y};
    case Op::delay: return {Opcode::delay};
    case Op::resum: return {Opcode::resum};
    case Op::enmon: return {Opcode::enmon};
    case Op::exmon: return {Opcode::exmon};
    case Op::mexec: return {Opcode::mexec, 0, y};
    case Op::mretn: return {Opcode::mretn};
    case Op::lobnd: return {Opcode::lobnd, 0, y};
    case Op::hibnd: return {Opcode::hibnd, 0, y};
    case Op::prefr: return {Opcode::prefr};
    case Op::sleep: return {Opcode::sleep};
    case Op::procv: return {Opcode::procv};
    case Op::ecall: return {Opcode::ecall, 0, y};
    case Op::acpt1: return {Opcode::acpt1, 0, y};
    case Op::acpt2: return {Opcode::acpt2, 0, y};
    case Op::rep1c: return {Opcode::rep1c, x, y};
    case Op::rep2c: return {Opcode::rep2c, 0, y};
    case Op::btest: return {Opcode::btest};
    case Op::enmap: return {Opcode::enmap, 0, y};
    case Op::wrfrm: return {Opcode::wrfrm, 0, value_kind(tag)};
    case Op::w2frm: return {Opcode::w2frm};
    case Op::wrsfm: return {Opcode::wrstr, 1, y};
    case Op::wrbas: return {Opcode::wrbas, 0, value_kind(tag)};
    case Op::powr2: return {Opcode::powr2};
    case Op::slabl:
    case Op::block:
    case Op::param: return {Opcode::slabl};
    case Op::case1: return {Opcode::case1, 0, y};
    case Op::case2: return {Opcode::case2};
    case Op::sel1: return {Opcode::ldcon, 0, static_cast<RecordCell>(x) == RecordCell::Sentinel ? sentinel : y};
    case Op::sinit: return {Opcode::sinit};
    case Op::prxit: return {Opcode::prxit, x};
    case Op::prjmp: return {Opcode::prjmp, 0, y};
    case Op::prsel: return {Opcode::prsel};
    case Op::prslp: return {Opcode::prslp};
    case Op::prcnd: return {Opcode::prcnd, 0, y};
    }
    throw std::logic_error{"an operation without an object code"};
}

} // namespace

void translate_code(const CodeTable& code, ObjRecord& record, TextWriter& log) {
    CodeIndex index = 0;
    for (const InternalInstruction& instruction : code.instructions()) {
        const auto [opcode, x, y] = translate(instruction);
        record.code.at(index++) = {opcode, static_cast<std::int8_t>(x), 0, to_word(y), to_word(instruction.line)};
        if (opcode == Opcode::prefr)
            log.line("w - priorities not implemented");
    }
    record.lastcode = to_word(code.code_count() - 1);
}

} // namespace zelvan::compiler
