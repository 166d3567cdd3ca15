// Type denoters, and how many cells their values take.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

SizedType compile_type_name(Parser& p);
SizedType compile_array_type(Parser& p, SymbolSet stop);
int compile_index_range(Parser& p, SymbolSet stop);
SizedType compile_record_type(Parser& p, SymbolSet stop);
void compile_field_group(Parser& p, SymbolSet stop, int& offset, int& size);
SizedType compile_channel_type(Parser& p, SymbolSet stop);
SizedType compile_enumeration(Parser& p);

} // namespace

// <type name> | array [ <dimensions> | <record> | channel of <type> | <enumeration>
SizedType compile_type(Parser& p, SymbolSet stop) {
    p.check_symbol(type_start, stop, CompileError::UnexpectedSymbol);
    SizedType type;
    switch (p.cur_symbol()) {
    case Identifier: type = compile_type_name(p); break;
    case Array:
        p.next_symbol();
        // The bracket is taken here because compile_array_type calls itself for each further
        // dimension, where a comma stands in its place.
        p.expect(LeftBracket, CompileError::LeftBracketExpected);
        type = compile_array_type(p, stop);
        break;
    case Record: type = compile_record_type(p, stop); break;
    case Channel: type = compile_channel_type(p, stop); break;
    case LeftParen: type = compile_enumeration(p); break;
    // Reached when the check above found nothing that starts a type; the caller gets a blank type.
    default: return {};
    }
    p.check_symbol(stop, {}, CompileError::UnexpectedSymbol);
    return type;
}

namespace {

SizedType compile_type_name(Parser& p) {
    SizedType type;
    if (const IdentIndex index = p.locate_identifier(); index != no_identifier) {
        if (p.identifier(index).object == ObjectKind::TypeId)
            type = type_named_by(p.identifier(index));
        // An undeclared name does not get this far, so this error is for a name that is declared
        // but is not a usable type.
        p.require(!type.item.failed(), CompileError::Type);
    }
    p.next_symbol();
    return type;
}

} // namespace

// The adr of a process type is where its code begins; that of any other type is its size.
SizedType type_named_by(const IdentEntry& type_id) {
    return {item_of(type_id), type_id.type == TypeCode::Process ? cell_counts::process_variable : type_id.adr};
}

namespace {

// <index range> ( , <dimensions> | ] of <type> )
SizedType compile_array_type(Parser& p, SymbolSet stop) {
    const int ref = compile_index_range(p, stop);
    SizedType element;
    if (p.consume(Comma)) {
        // [1..3, 1..4] of T is built as an array of 3 whose elements are arrays of 4. Only the
        // last dimension reads the bracket, of and the element type.
        element = compile_array_type(p, stop);
    } else {
        p.expect(RightBracket, CompileError::RightBracketExpected);
        p.expect(Of, CompileError::OfExpected);
        element = compile_type(p, stop);
    }

    // Looked up only now, because compiling the element type may enter more arrays in the table.
    ArrayEntry& array = p.tables.array(ref);
    array.elemtype = element.item.type;
    array.elemref = to_word(element.item.ref);
    array.elemsize = to_word(element.size);
    // With one-cell elements, [1..3, 1..4] gives 4 * 1 = 4 for the inner array and (3 - 1 + 1) * 4
    // = 12 for the outer. A range that runs backwards counts as 0 elements.
    const int size = std::max(array.high - array.low + 1, 0) * element.size; // at most 65535 * 32767, which fits
    if (p.require(size <= maxint, CompileError::Subscript))
        array.size = to_word(size);
    return {{TypeCode::Array, ref}, array.size};
}

// <constant> .. <constant>; gives the array entry made for it
int compile_index_range(Parser& p, SymbolSet stop) {
    const Constant low = compile_constant(p, stop + RightBracket + Colon + Of);
    const bool ordinal = p.require(!low.item.is(TypeCode::Real), CompileError::Type);
    // The two dots of a range are read as the symbol Colon.
    if (!p.consume(Colon))
        p.skip_to(stop + constant_start + RightBracket + Colon, CompileError::PeriodExpected);
    Constant high = compile_constant(p, stop + RightBracket + Comma + Of);

    const bool bounds_agree = p.require(low.item == high.item, CompileError::Type);
    // Values of different types cannot be compared, so the range becomes a single element, and the
    // check below adds no second error.
    if (low.item.type != high.item.type)
        high.value = low.value;
    p.require(low.value <= high.value, CompileError::Subscript);
    const int ref = p.tables.enter_array(ordinal ? low.item.type : TypeCode::NoType, low.value, high.value);
    // Bounds from two different enumerations have the same type code, but then neither is taken as
    // the index type's ref.
    if (bounds_agree)
        p.tables.array(ref).indexref = to_word(low.item.ref);
    return ref;
}

// record [ <field group> ] { ; [ <field group> ] } end
SizedType compile_record_type(Parser& p, SymbolSet stop) {
    p.next_symbol();
    const BlockIndex fields = p.tables.enter_block();
    // Field names go into the record's own block, so they do not clash with names outside;
    // compile_member later searches that chain through the ref.
    const Tables::Scope scope{p.tables, fields};

    int offset = 0;
    // The furthest end of any field so far, while offset is where the next field goes. They part
    // when "at offset" moves back: after a one-cell field at 0, another placed at 0 shares its
    // cell, and size stays 1.
    int size = 0;
    // A record within a record is handed these separators in stop. They are taken out because here
    // they divide or begin its own fields.
    while (!p.at(stop - Comma - Semicolon - Identifier + End)) {
        if (p.at(Identifier))
            compile_field_group(p, stop, offset, size);
        if (p.at(End))
            break;
        // A comma written for the semicolon is reported and then passed over, so that the loop
        // moves on.
        if (!p.expect(Semicolon, CompileError::SemicolonExpected))
            p.consume(Comma);
        p.check_symbol({Semicolon, Identifier, End}, stop, CompileError::UnexpectedSymbol);
    }
    p.tables.block(fields).framesize = to_word(size);
    p.next_symbol();
    return {{TypeCode::Record, fields}, size};
}

// <name> [ at offset <constant> ] { , ... } : <type>
void compile_field_group(Parser& p, SymbolSet stop, int& offset, int& size) {
    const std::vector<IdentIndex> group = compile_name_list(p, Offset);
    p.expect(Colon, CompileError::ColonExpected);
    const SizedType type = compile_type(p, stop + Comma + Semicolon + Identifier + End);
    p.require(!p.tables.contains_kind(TypeCode::Process, type.item), CompileError::ProcessInRecord);

    for (const IdentIndex index : group) {
        IdentEntry& field = p.identifier(index);
        // The kind Address marks a field given "at offset", with the constant in adr. Names after
        // it go on from there: with a one-cell type, "b at offset 4, c" puts b at 4 and c at 5.
        if (field.object == ObjectKind::Address && p.require(field.adr >= 0, CompileError::Subscript))
            offset = field.adr;
        // compile_member finds only fields of the kind Variable, so the temporary kind must not
        // remain.
        field.object = ObjectKind::Variable;
        field.type = type.item.type;
        field.ref = to_word(type.item.ref);
        field.nrm = true;
        field.adr = p.allocate_offset(type.size, offset);
        size = std::max(size, offset);
    }
}

// channel of <type>
SizedType compile_channel_type(Parser& p, SymbolSet stop) {
    p.next_symbol();
    const int ref = p.tables.enter_channel();
    p.expect(Of, CompileError::OfExpected);
    const SizedType element = compile_type(p, stop + Semicolon);
    // The entry was made before the element type was read, and is completed here.
    p.tables.channel_element(ref) = element;
    return {{TypeCode::Channel, ref}, cell_counts::channel};
}

// ( { <name> [ , ] } )
SizedType compile_enumeration(Parser& p) {
    // Each enumeration has its own number as ref, which keeps types apart although their ordinals
    // may be equal.
    const Item enumeration{TypeCode::Enumeration, p.tables.enter_enumeration()};
    p.next_symbol();
    while (p.at(Identifier)) {
        // Taken before the name is entered, so a name that is refused still uses up its ordinal.
        const int ordinal = p.tables.take_ordinal();
        if (const auto constant = p.enter_identifier(p.scanner.cur_ident(), ObjectKind::Constant)) {
            set_type(p.identifier(*constant), enumeration);
            p.identifier(*constant).adr = to_word(ordinal);
        }
        p.next_symbol();
        p.consume(Comma);
    }
    p.expect(RightParen, CompileError::RightParenExpected);
    return {enumeration, 1};
}

} // namespace

} // namespace zelvan::compiler
