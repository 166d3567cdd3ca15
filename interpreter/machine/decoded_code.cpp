#include "interpreter/machine/decoded_code.h"

#include <array>

namespace zelvan::interpreter {

namespace {

/// Whether the number is one of the enumerators of `Opcode`. The switch has no default, so the build fails until a
/// code added there is added here too, and the numbers around it cannot go on executing as another.
constexpr bool has_name(Opcode opcode) {
    using enum Opcode;
    // clang-format off
    switch (opcode) {
    case ldadr: case ldval: case ldind: case updis: case cobeg: case coend: case swait: case signl: case stfun:
    case ixrec: case jmpuc: case jmpiz: case case1: case case2: case for1u: case for2u: case mkstk: case calls:
    case ixary: case ldblk: case cpblk: case ldcon: case ldcon_r: case float_: case rdinp: case wrstr: case wrval:
    case wrfrm: case stopx: case rproc: case rfunc: case rpadr: case notop: case negat: case w2frm: case store:
    case releq_r: case relne_r: case rellt_r: case relle_r: case relgt_r: case relge_r:
    case releq_i: case relne_i: case rellt_i: case relle_i: case relgt_i: case relge_i:
    case iorop_b: case addop_i: case subop_i: case addop_r: case subop_r: case andop_b: case mulop_i: case divop_i:
    case modop: case mulop_r: case divop_r: case rdlin: case wrlin: case sel0: case chnwr: case chnrd: case delay:
    case resum: case enmon: case exmon: case mexec: case mretn: case lobnd: case hibnd: case slabl: case prefr:
    case sleep: case procv: case ecall: case acpt1: case acpt2: case rep1c: case rep2c: case powr2: case btest:
    case enmap: case wrbas:
    case releq_bs: case relne_bs: case rellt_bs: case relle_bs: case relgt_bs: case relge_bs:
    case iorop_bs: case subop_bs: case andop_bs:
    case sinit: case prjmp: case prsel: case prslp: case prxit: case prcnd:
        return true;
    }
    // clang-format on
    return false;
}

static_assert(!has_name(refused), "a code for what no program holds, which no operation may take");

/// For every number below `refused`, the code that it executes as: its own if it has a name, else the next one that
/// has.
constexpr auto named_codes = [] {
    std::array<Opcode, static_cast<std::size_t>(refused)> named{};
    Opcode next = refused;
    for (std::size_t code = named.size(); code-- > 0;) {
        if (has_name(static_cast<Opcode>(code)))
            next = static_cast<Opcode>(code);
        named[code] = next;
    }
    return named;
}();

Opcode named(Opcode opcode) {
    const auto code = static_cast<std::size_t>(opcode);
    return code < named_codes.size() ? named_codes[code] : refused;
}

/// These name a level of the display, and the only way for one of them to be wrong there is to name none.
bool names_no_level(Opcode opcode, int level) {
    const bool addresses =
        opcode == Opcode::ldadr || opcode == Opcode::ldval || opcode == Opcode::ldind || opcode == Opcode::rep1c;
    return addresses && (level < main_level || level > limits::levels);
}

} // namespace

DecodedCode decode(const Code& code) {
    DecodedCode decoded{};
    for (std::size_t index = 0; index < decoded.size(); ++index) {
        const Instruction& instruction = code[index];
        Opcode opcode = named(instruction.opcode);
        if (names_no_level(opcode, instruction.x))
            opcode = refused;
        decoded[index] = {static_cast<std::uint8_t>(opcode), instruction.x, instruction.y};
    }
    return decoded;
}

} // namespace zelvan::interpreter
