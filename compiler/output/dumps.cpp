#include "compiler/output/dumps.h"

namespace zelvan::compiler {
namespace {

constexpr auto object_kind_words = std::to_array<std::string_view>(
    {"constant", "variable", "type id", "procedure", "function", "monproc", "address", "grdproc", "xgrdproc"});

constexpr auto type_words = std::to_array<std::string_view>(
    {"notyp", "integer", "real", "boolean", "char", "array", "record", "semaphore", "channel", "monvar", "condition",
     "synch", "address", "process", "entry", "enum type", "bitset", "resource", "protq"});

template <typename Words, typename Enum>
std::string_view word_for(const Words& words, Enum value) {
    return words.at(static_cast<std::size_t>(value));
}

std::string_view type_suffix(TypeCode typetag) {
    switch (typetag) {
    case TypeCode::Integer: return ".i  ";
    case TypeCode::Real: return ".r  ";
    case TypeCode::Boolean: return ".b  ";
    case TypeCode::Char: return ".c  ";
    case TypeCode::Address: return ".adr";
    case TypeCode::Enumeration: return ".enm";
    case TypeCode::Bitset: return ".bs ";
    default: return "    ";
    }
}

} // namespace

void dump_symbol_table(TextWriter& out, const Tables& tables) {
    out.line();
    out.line();
    out.line("Symbol table");
    out.line();
    out.line("    name       link      object       type         ref      nrm  lev  adr  aux");
    out.line();
    for (IdentIndex index = tables.mainident(); index <= tables.lastident(); ++index) {
        const IdentEntry& entry = tables.identifier(index);
        out.print(right_aligned(index, 3), " ", entry.name.padded(), right_aligned(entry.link, 5), "     ");
        out.print(left_aligned(word_for(object_kind_words, entry.object), 12));
        out.print(left_aligned(word_for(type_words, entry.type), 12));
        out.print(right_aligned(entry.ref, 5), right_aligned(entry.nrm ? "TRUE" : "FALSE", 10));
        out.line(right_aligned(entry.lev, 5), right_aligned(entry.adr, 5), right_aligned(entry.aux, 5));
    }
}

void dump_pcode(TextWriter& out, const CodeTable& code) {
    out.line();
    out.line("Generated P-code");
    out.line();
    CodeIndex index = 0;
    for (const auto& [opcode, x, y, typetag, line] : code.instructions()) {
        out.print(right_aligned(index++, 5), "     ", word_for(mnemonics, opcode), type_suffix(typetag));
        out.line(right_aligned(x, 5), right_aligned(y, 10), "          ;", std::to_string(line));
    }
}

} // namespace zelvan::compiler
