/*
 * Prints the symbol table and the generated instructions as two tables with fixed columns, under
 * headings that the listing contract supplies. Each section walks its table from first to last,
 * builds a row at a time through a FieldWriter and flushes that writer before it returns. The
 * words for object kinds and types come from two constant tables indexed by the value of the
 * enumerator, and a compile-time check keeps them in that order. The compiler's own tables are
 * only read here.
 */
#include "compiler/output/dumps.h"

#include "pcode/contract.h"
#include "pcode/field_writer.h"
#include "pcode/rows.h"

#include <array>

namespace zelvan::compiler {
namespace {

using ObjectKindWord = TextRow<ObjectKind>;

// clang-format off
constexpr auto object_kind_words = std::to_array<ObjectKindWord>({
    {ObjectKind::Constant,  "constant"},
    {ObjectKind::Variable,  "variable"},
    {ObjectKind::TypeId,    "type id"},
    {ObjectKind::Procedure, "procedure"},
    {ObjectKind::Function,  "function"},
    {ObjectKind::Monproc,   "monproc"},
    {ObjectKind::Address,   "address"},
    {ObjectKind::Grdproc,   "grdproc"},
    {ObjectKind::Xgrdproc,  "xgrdproc"},
});
// clang-format on

static_assert(one_row_each_in_order(object_kind_words), "one word for each kind of object, in the order of ObjectKind");

using TypeWord = TextRow<TypeCode>;

// clang-format off
constexpr auto type_words = std::to_array<TypeWord>({
    {TypeCode::NoType,      "notyp"},
    {TypeCode::Integer,     "integer"},
    {TypeCode::Real,        "real"},
    {TypeCode::Boolean,     "boolean"},
    {TypeCode::Char,        "char"},
    {TypeCode::Array,       "array"},
    {TypeCode::Record,      "record"},
    {TypeCode::Semaphore,   "semaphore"},
    {TypeCode::Channel,     "channel"},
    {TypeCode::Monvar,      "monvar"},
    {TypeCode::Condition,   "condition"},
    {TypeCode::Synch,       "synch"},
    {TypeCode::Address,     "address"},
    {TypeCode::Process,     "process"},
    {TypeCode::Entry,       "entry"},
    {TypeCode::Enumeration, "enum type"},
    {TypeCode::Bitset,      "bitset"},
    {TypeCode::Resource,    "resource"},
    {TypeCode::Protq,       "protq"},
});
// clang-format on

static_assert(one_row_each_in_order(type_words), "one word for each type, in the order of TypeCode");

// Uses the enumerator's value as the row number, without a search, which is why the static_asserts
// above insist on the order of the rows. A value past the last row makes at() throw.
template <typename Words, typename Enum>
std::string_view word_for(const Words& words, Enum value) {
    return words.at(static_cast<std::size_t>(value)).text;
}

// Each suffix has exactly four characters, the width of columns::suffix, so the x column starts at
// the same place for a typed and an untyped instruction. Types such as Array or Process get four
// blanks.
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

// The widths of the columns of both sections. A number too wide for its column widens it.
namespace columns {

constexpr int index = 3;
constexpr int link = 5;
constexpr int word = 12;
constexpr int ref = 5;
constexpr int nrm = 10;
constexpr int lev = 5;
constexpr int adr = 5;
constexpr int aux = 5;

constexpr int code_index = 5;
// This and the width of the mnemonic come from the contract, because the editor reads the listing
// by its columns.
constexpr int before_mnemonic = contract::listing::blanks_before_mnemonic;
constexpr std::size_t mnemonic = contract::listing::mnemonic_width;
constexpr std::size_t suffix = 4;
constexpr int x = 5;
constexpr int y = 10;
constexpr int line_mark = 11;

} // namespace columns

} // namespace

void dump_symbol_table(TextWriter& out, const Tables& tables) {
    out.line();
    out.line();
    out.write(contract::listing::symbol_table_heading);
    out.line();
    out.line();
    // The titles are spaced by hand to suit the widths in `columns`: three places for the index
    // and one blank put the names below "name", which follows four blanks. A change of width needs
    // a change here too.
    out.line("    name       link      object       type         ref      nrm  lev  adr  aux");
    out.line();
    FieldWriter rows{out};
    // Both ends are included: the first row is the program's own entry, and the last is the
    // identifier entered last. Entries below mainident are left out.
    for (IdentIndex index = tables.mainident(); index <= tables.lastident(); ++index) {
        const IdentEntry& entry = tables.identifier(index);
        auto row = rows.line();
        row.right_aligned(index, columns::index).blanks(1).word<Name::length>(entry.name.padded());
        row.right_aligned(entry.link, columns::link).blanks(5);
        row.left_aligned(word_for(object_kind_words, entry.object), columns::word);
        row.left_aligned(word_for(type_words, entry.type), columns::word);
        row.right_aligned(entry.ref, columns::ref).right_aligned(entry.nrm ? "TRUE" : "FALSE", columns::nrm);
        row.right_aligned(entry.lev, columns::lev).right_aligned(entry.adr, columns::adr);
        rows.add(row.right_aligned(entry.aux, columns::aux).line_end());
    }
    // Flushed before returning, so that what the caller writes to `out` next comes after the last
    // row.
    rows.flush();
}

void dump_pcode(TextWriter& out, const CodeTable& code) {
    out.line();
    out.line(contract::listing::code_dump_heading);
    out.line();
    FieldWriter rows{out};
    CodeIndex index = 0;
    // The names bind by position, so their order must follow that of the members of the
    // instruction.
    for (const auto& [opcode, x, y, typetag, line] : code.instructions()) {
        auto row = rows.line();
        row.right_aligned(index++, columns::code_index).blanks(columns::before_mnemonic);
        row.word<columns::mnemonic>(operation(opcode).mnemonic).word<columns::suffix>(type_suffix(typetag));
        row.right_aligned(x, columns::x)
            .right_aligned(y, columns::y)
            .right_aligned(contract::as_text<contract::listing::line_mark>, columns::line_mark);
        // Width 0 adds no padding: the line number ends the row, and takes just the digits it
        // needs.
        rows.add(row.right_aligned(line, 0).line_end());
    }
    rows.flush();
}

} // namespace zelvan::compiler
