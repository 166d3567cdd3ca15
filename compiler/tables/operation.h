// The compiler's own operations. One with a type tag stands for a family of the object file's operation codes.
#pragma once

#include "pcode/cell_layouts.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zelvan::compiler {

/// "pcode/opcode.h" says what each does to the stack. Two have no code of their own there: wrsfm is wrstr with a
/// width, and sel1 is an ldcon that fills cell x of a select's record, or with x = 0 pushes the sentinel.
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
};

inline constexpr auto mnemonics = std::to_array<std::string_view>({
    "ldadr", "ldval", "ldind", "updis", "cobeg", "coend", "swait", "signl", "stfun", "ixrec",
    "jmpuc", "jmpiz", "for1u", "for2u", "mkstk", "calls", "ixary", "ldblk", "cpblk", "ldcon",
    "float", "rdinp", "wrstr", "wrval", "stopx", "rproc", "rfunc", "rpadr", "notop", "negat",
    "store", "releq", "relne", "rellt", "relle", "relgt", "relge", "iorop", "addop", "subop",
    "andop", "mulop", "divop", "modop", "rdlin", "wrlin", "sel0 ", "chnwr", "chnrd", "delay",
    "resum", "enmon", "exmon", "mexec", "mretn", "lobnd", "hibnd", "prefr", "sleep", "procv",
    "ecall", "acpt1", "acpt2", "rep1c", "rep2c", "btest", "enmap", "wrfrm", "w2frm", "wrsfm",
    "wrbas", "powr2", "slabl", "block", "param", "case1", "case2", "sel1 ", "sinit", "prxit",
    "prjmp", "prsel", "prslp", "prcnd",
});
// clang-format on
static_assert(mnemonics.size() == static_cast<std::size_t>(Op::prcnd) + 1);

/// The x of sel1: a cell of the select record, counted from 1, or 0 for the sentinel below the records.
enum class RecordCell {
    Sentinel = 0,
    Kind = layout::AltRecord::kind + 1,
    Count = layout::AltRecord::count + 1,
    Resume = layout::AltRecord::resume + 1,
};

} // namespace zelvan::compiler
