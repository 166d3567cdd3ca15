// Type denoters, and how many cells their values take.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

// <type name> | array [ <dimensions> | <record> | channel of <type> | <enumeration>
SizedType Parser::compile_type(SymbolSet stop) {
    check_symbol(type_start, stop, Error::UnexpectedSymbol);
    SizedType type;
    switch (cur_symbol()) {
    case Identifier: type = compile_type_name(); break;
    case Array:
        next_symbol();
        expect(LeftBracket, Error::LeftBracketExpected);
        type = compile_array_type(stop);
        break;
    case Record: type = compile_record_type(stop); break;
    case Channel: type = compile_channel_type(stop); break;
    case LeftParen: type = compile_enumeration(); break;
    default: return {};
    }
    check_symbol(stop, {}, Error::UnexpectedSymbol);
    return type;
}

SizedType Parser::compile_type_name() {
    SizedType type;
    if (const IdentIndex index = locate_identifier(); index != no_identifier) {
        if (identifier(index).object == ObjectKind::TypeId)
            type = type_named_by(identifier(index));
        require(!type.item.failed(), Error::Type);
    }
    next_symbol();
    return type;
}

// The adr of a process type is where its code begins; that of any other type is its size.
SizedType Parser::type_named_by(const IdentEntry& type_id) {
    return {item_of(type_id), type_id.type == TypeCode::Process ? cell_counts::process_variable : type_id.adr};
}

// <index range> ( , <dimensions> | ] of <type> )
SizedType Parser::compile_array_type(SymbolSet stop) {
    const int ref = compile_index_range(stop);
    SizedType element;
    if (consume(Comma)) {
        element = compile_array_type(stop);
    } else {
        expect(RightBracket, Error::RightBracketExpected);
        expect(Of, Error::OfExpected);
        element = compile_type(stop);
    }

    ArrayEntry& array = tables_.array(ref);
    array.elemtype = element.item.type;
    array.elemref = to_word(element.item.ref);
    array.elemsize = to_word(element.size);
    const int size = std::max(array.high - array.low + 1, 0) * element.size; // at most 65535 * 32767, which fits
    if (require(size <= maxint, Error::Subscript))
        array.size = to_word(size);
    return {{TypeCode::Array, ref}, array.size};
}

// <constant> .. <constant>; gives the array entry made for it
int Parser::compile_index_range(SymbolSet stop) {
    const Constant low = compile_constant(stop + RightBracket + Colon + Of);
    const bool ordinal = require(!low.item.is(TypeCode::Real), Error::Type);
    if (!consume(Colon))
        skip_to(stop + constant_start + RightBracket + Colon, Error::PeriodExpected);
    Constant high = compile_constant(stop + RightBracket + Comma + Of);

    const bool bounds_agree = require(low.item == high.item, Error::Type);
    if (low.item.type != high.item.type)
        high.value = low.value;
    require(low.value <= high.value, Error::Subscript);
    const int ref = tables_.enter_array(ordinal ? low.item.type : TypeCode::NoType, low.value, high.value);
    if (bounds_agree)
        tables_.array(ref).indexref = to_word(low.item.ref);
    return ref;
}

// record [ <field group> ] { ; [ <field group> ] } end
SizedType Parser::compile_record_type(SymbolSet stop) {
    next_symbol();
    const BlockIndex fields = tables_.enter_block();
    const Tables::Scope scope{tables_, fields};

    int offset = 0;
    int size = 0;
    while (!at(stop - Comma - Semicolon - Identifier + End)) {
        if (at(Identifier))
            compile_field_group(stop, offset, size);
        if (at(End))
            break;
        if (!expect(Semicolon, Error::SemicolonExpected))
            consume(Comma);
        check_symbol({Semicolon, Identifier, End}, stop, Error::UnexpectedSymbol);
    }
    tables_.block(fields).framesize = to_word(size);
    next_symbol();
    return {{TypeCode::Record, fields}, size};
}

// <name> [ at offset <constant> ] { , ... } : <type>
void Parser::compile_field_group(SymbolSet stop, int& offset, int& size) {
    const std::vector<IdentIndex> group = compile_name_list(*this, Offset);
    expect(Colon, Error::ColonExpected);
    const SizedType type = compile_type(stop + Comma + Semicolon + Identifier + End);
    require(!tables_.contains_kind(TypeCode::Process, type.item), Error::ProcessInRecord);

    for (const IdentIndex index : group) {
        IdentEntry& field = identifier(index);
        if (field.object == ObjectKind::Address && require(field.adr >= 0, Error::Subscript))
            offset = field.adr;
        field.object = ObjectKind::Variable;
        field.type = type.item.type;
        field.ref = to_word(type.item.ref);
        field.nrm = true;
        field.adr = allocate_offset(type.size, offset);
        size = std::max(size, offset);
    }
}

// channel of <type>
SizedType Parser::compile_channel_type(SymbolSet stop) {
    next_symbol();
    const int ref = tables_.enter_channel();
    expect(Of, Error::OfExpected);
    const SizedType element = compile_type(stop + Semicolon);
    tables_.channel_element(ref) = element;
    return {{TypeCode::Channel, ref}, cell_counts::channel};
}

// ( { <name> [ , ] } )
SizedType Parser::compile_enumeration() {
    const Item enumeration{TypeCode::Enumeration, tables_.enter_enumeration()};
    next_symbol();
    while (at(Identifier)) {
        const int ordinal = tables_.take_ordinal();
        if (const auto constant = enter_identifier(scanner_.cur_ident(), ObjectKind::Constant)) {
            set_type(identifier(*constant), enumeration);
            identifier(*constant).adr = to_word(ordinal);
        }
        next_symbol();
        consume(Comma);
    }
    expect(RightParen, Error::RightParenExpected);
    return {enumeration, 1};
}

} // namespace zelvan::compiler
