// The compiler's own operations, and the code of the object file that each becomes.
#pragma once

#include "pcode/cell_layouts.h"
#include "pcode/contract.h"
#include "pcode/opcode.h"
#include "pcode/rows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zelvan::compiler {

/// "pcode/opcode.h" says what each does to the stack. One with a type tag stands for a family of codes there.
// clang-format off
enum class Op : std::uint8_t {
    ldadr, ldval, ldind, updis, cobeg, coend, swait, signl, stfun, ixrec,
    jmpuc, jmpiz, for1u, for2u, mkstk, calls, ixary, ldblk, cpblk, ldcon,
    float_, rdinp, wrstr, wrval, stopx, rproc, rfunc, rpadr, notop, negat,
    store, releq, relne, rellt, relle, relgt, relge, iorop, addop, subop,
    andop, mulop, divop, modop, rdlin, wrlin, sel0, chnwr, chnrd, delay,
    resum, enmon, exmon, mexec, mretn, lobnd, hibnd, prefr, sleep, procv,
    ecall, acpt1, acpt2, rep1c, rep2c, btest, enmap, wrfrm, w2frm, wrsfm,
    wrbas, powr2, slabl, block, param, case1, case2, sel1, sinit, prxit,
    prjmp, prsel, prslp, prcnd,
    Count,
};
// clang-format on

/// The operands that the object file takes over from an instruction as they stand; the others are written as 0.
enum class Kept : std::uint8_t { Neither, X, Y, Both };

/// One operation: the name that the p-code dump shows, and the object code it is written as. Of a typed family
/// the code is the one for integers, or for booleans where the family has none for integers; the object writer
/// picks the others by the type tag, and works out the operands that depend on it.
struct Operation {
    Op op;
    std::string_view mnemonic;
    Opcode opcode;
    Kept kept;

    constexpr bool keeps_x() const { return kept == Kept::X || kept == Kept::Both; }
    constexpr bool keeps_y() const { return kept == Kept::Y || kept == Kept::Both; }
};

// Of the operations without a code of their own: wrsfm is wrstr with a width; sel1 is an ldcon that fills cell x of
// a select's record, or with x = 0 pushes the sentinel; slabl, block and param are marks without effect. The editor
// reads the dump for the name of sleep.
// clang-format off
inline constexpr auto operations = std::to_array<Operation>({
    {Op::ldadr,  "ldadr", Opcode::ldadr,  Kept::Both},
    {Op::ldval,  "ldval", Opcode::ldval,  Kept::Both},
    {Op::ldind,  "ldind", Opcode::ldind,  Kept::Both},
    {Op::updis,  "updis", Opcode::updis,  Kept::Both},
    {Op::cobeg,  "cobeg", Opcode::cobeg,  Kept::Neither},
    {Op::coend,  "coend", Opcode::coend,  Kept::Neither},
    {Op::swait,  "swait", Opcode::swait,  Kept::X},
    {Op::signl,  "signl", Opcode::signl,  Kept::Neither},
    {Op::stfun,  "stfun", Opcode::stfun,  Kept::Y},
    {Op::ixrec,  "ixrec", Opcode::ixrec,  Kept::Y},
    {Op::jmpuc,  "jmpuc", Opcode::jmpuc,  Kept::Y},
    {Op::jmpiz,  "jmpiz", Opcode::jmpiz,  Kept::Y},
    {Op::for1u,  "for1u", Opcode::for1u,  Kept::Y},
    {Op::for2u,  "for2u", Opcode::for2u,  Kept::Y},
    {Op::mkstk,  "mkstk", Opcode::mkstk,  Kept::Both},
    {Op::calls,  "calls", Opcode::calls,  Kept::Both},
    {Op::ixary,  "ixary", Opcode::ixary,  Kept::Y},
    {Op::ldblk,  "ldblk", Opcode::ldblk,  Kept::Y},
    {Op::cpblk,  "cpblk", Opcode::cpblk,  Kept::Y},
    {Op::ldcon,  "ldcon", Opcode::ldcon,  Kept::Y},
    {Op::float_, "float", Opcode::float_, Kept::Y},
    {Op::rdinp,  "rdinp", Opcode::rdinp,  Kept::Neither},
    {Op::wrstr,  "wrstr", Opcode::wrstr,  Kept::Y},
    {Op::wrval,  "wrval", Opcode::wrval,  Kept::Neither},
    {Op::stopx,  "stopx", Opcode::stopx,  Kept::Neither},
    {Op::rproc,  "rproc", Opcode::rproc,  Kept::X},
    {Op::rfunc,  "rfunc", Opcode::rfunc,  Kept::Neither},
    {Op::rpadr,  "rpadr", Opcode::rpadr,  Kept::Neither},
    {Op::notop,  "notop", Opcode::notop,  Kept::Neither},
    {Op::negat,  "negat", Opcode::negat,  Kept::Neither},
    {Op::store,  "store", Opcode::store,  Kept::Neither},
    {Op::releq,  "releq", Opcode::releq_i, Kept::Neither},
    {Op::relne,  "relne", Opcode::relne_i, Kept::Neither},
    {Op::rellt,  "rellt", Opcode::rellt_i, Kept::Neither},
    {Op::relle,  "relle", Opcode::relle_i, Kept::Neither},
    {Op::relgt,  "relgt", Opcode::relgt_i, Kept::Neither},
    {Op::relge,  "relge", Opcode::relge_i, Kept::Neither},
    {Op::iorop,  "iorop", Opcode::iorop_b, Kept::Neither},
    {Op::addop,  "addop", Opcode::addop_i, Kept::Neither},
    {Op::subop,  "subop", Opcode::subop_i, Kept::Neither},
    {Op::andop,  "andop", Opcode::andop_b, Kept::Neither},
    {Op::mulop,  "mulop", Opcode::mulop_i, Kept::Neither},
    {Op::divop,  "divop", Opcode::divop_i, Kept::Neither},
    {Op::modop,  "modop", Opcode::modop,  Kept::Neither},
    {Op::rdlin,  "rdlin", Opcode::rdlin,  Kept::Neither},
    {Op::wrlin,  "wrlin", Opcode::wrlin,  Kept::Neither},
    {Op::sel0,   "sel0 ", Opcode::sel0,   Kept::Both},
    {Op::chnwr,  "chnwr", Opcode::chnwr,  Kept::Y},
    {Op::chnrd,  "chnrd", Opcode::chnrd,  Kept::Y},
    {Op::delay,  "delay", Opcode::delay,  Kept::Neither},
    {Op::resum,  "resum", Opcode::resum,  Kept::Neither},
    {Op::enmon,  "enmon", Opcode::enmon,  Kept::Neither},
    {Op::exmon,  "exmon", Opcode::exmon,  Kept::Neither},
    {Op::mexec,  "mexec", Opcode::mexec,  Kept::Y},
    {Op::mretn,  "mretn", Opcode::mretn,  Kept::Neither},
    {Op::lobnd,  "lobnd", Opcode::lobnd,  Kept::Y},
    {Op::hibnd,  "hibnd", Opcode::hibnd,  Kept::Y},
    {Op::prefr,  "prefr", Opcode::prefr,  Kept::Neither},
    {Op::sleep,  contract::listing::sleep_mnemonic, Opcode::sleep, Kept::Neither},
    {Op::procv,  "procv", Opcode::procv,  Kept::Neither},
    {Op::ecall,  "ecall", Opcode::ecall,  Kept::Y},
    {Op::acpt1,  "acpt1", Opcode::acpt1,  Kept::Y},
    {Op::acpt2,  "acpt2", Opcode::acpt2,  Kept::Y},
    {Op::rep1c,  "rep1c", Opcode::rep1c,  Kept::Both},
    {Op::rep2c,  "rep2c", Opcode::rep2c,  Kept::Y},
    {Op::btest,  "btest", Opcode::btest,  Kept::Neither},
    {Op::enmap,  "enmap", Opcode::enmap,  Kept::Y},
    {Op::wrfrm,  "wrfrm", Opcode::wrfrm,  Kept::Neither},
    {Op::w2frm,  "w2frm", Opcode::w2frm,  Kept::Neither},
    {Op::wrsfm,  "wrsfm", Opcode::wrstr,  Kept::Y},
    {Op::wrbas,  "wrbas", Opcode::wrbas,  Kept::Neither},
    {Op::powr2,  "powr2", Opcode::powr2,  Kept::Neither},
    {Op::slabl,  "slabl", Opcode::slabl,  Kept::Neither},
    {Op::block,  "block", Opcode::slabl,  Kept::Neither},
    {Op::param,  "param", Opcode::slabl,  Kept::Neither},
    {Op::case1,  "case1", Opcode::case1,  Kept::Y},
    {Op::case2,  "case2", Opcode::case2,  Kept::Neither},
    {Op::sel1,   "sel1 ", Opcode::ldcon,  Kept::Y},
    {Op::sinit,  "sinit", Opcode::sinit,  Kept::Neither},
    {Op::prxit,  "prxit", Opcode::prxit,  Kept::X},
    {Op::prjmp,  "prjmp", Opcode::prjmp,  Kept::Y},
    {Op::prsel,  "prsel", Opcode::prsel,  Kept::Neither},
    {Op::prslp,  "prslp", Opcode::prslp,  Kept::Neither},
    {Op::prcnd,  "prcnd", Opcode::prcnd,  Kept::Y},
});
// clang-format on

static_assert(one_row_each_in_order<&Operation::op>(operations), "one row for each operation, in the order of Op");

constexpr const Operation& operation(Op op) {
    return operations.at(static_cast<std::size_t>(op));
}

/// The x of sel1: a cell of the select record, counted from 1, or 0 for the sentinel below the records.
enum class RecordCell {
    Sentinel = 0,
    Kind = layout::AltRecord::kind + 1,
    Count = layout::AltRecord::count + 1,
    Resume = layout::AltRecord::resume + 1,
};

} // namespace zelvan::compiler
