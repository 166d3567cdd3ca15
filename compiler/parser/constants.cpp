// Constants, and the clauses that map a name to an address.
#include "compiler/parser/parser.h"

#include <algorithm>

namespace zelvan::compiler {

using enum Symbol;

// <char> | <signed constant>
Constant Parser::compile_constant(SymbolSet stop) {
    check_symbol(constant_start, stop, Error::UnexpectedSymbol);
    if (!at(constant_start))
        return {};

    Constant constant;
    if (at(CharLiteral)) {
        constant = {{TypeCode::Char}, scanner_.cur_int()};
        next_symbol();
    } else {
        constant = compile_signed_constant(stop);
    }
    check_symbol(stop, {}, Error::UnexpectedSymbol);
    return constant;
}

// [ + | - ] ( <number> | <name> )
Constant Parser::compile_signed_constant(SymbolSet stop) {
    const bool is_signed = at(signs);
    const bool negative = is_signed && take_symbol() == Minus;

    Constant constant;
    switch (cur_symbol()) {
    case Identifier: constant = named_constant(is_signed); break;
    case IntLiteral: constant = {{TypeCode::Integer}, scanner_.cur_int()}; break;
    case RealLiteral: constant = {{TypeCode::Real}, 0, scanner_.cur_real()}; break;
    default: skip_to(stop, Error::UnexpectedSymbol); return {};
    }
    next_symbol();

    if (negative && numeric_types.contains(constant.item.type))
        return {constant.item, -constant.value, -constant.real};
    return constant;
}

Constant Parser::named_constant(bool is_signed) {
    const IdentIndex index = locate_identifier();
    if (index == no_identifier)
        return {};
    const IdentEntry& entry = identifier(index);
    // In "const n = n" the name is in the table already, but has no value yet.
    if (!require(entry.object == ObjectKind::Constant && index != constant_being_defined_, Error::ConstantExpected))
        return {};
    require(!is_signed || numeric_types.contains(entry.type), Error::Type);
    if (entry.type == TypeCode::Real)
        return {item_of(entry), 0, literals_.real(entry.adr)};
    return {item_of(entry), entry.adr};
}

// [ at [ address | offset ] <constant> ]; `follow` says what may come after "at"
void Parser::compile_at_clause(std::optional<IdentIndex> mapped, SymbolSet follow) {
    if (!consume(At) || !require(at(follow), Error::UnexpectedSymbol))
        return;
    if (!at(constant_start))
        next_symbol();
    if (mapped)
        identifier(*mapped).object = ObjectKind::Address;
    const Constant address = compile_constant(block_stop() + Comma + Colon);
    if (require(address.item.is(TypeCode::Integer), Error::Type) && mapped)
        identifier(*mapped).adr = to_word(address.value);
}

void Parser::enter_interrupt(IdentIndex mapped, int size, int& data_offset) {
    capacity::interrupts.require_room(std::ssize(interrupts_));
    interrupts_.push_back({mapped, identifier(mapped).adr});
    identifier(mapped).adr = allocate_offset(size, data_offset);
}

std::vector<Interrupt>::const_iterator Parser::find_interrupt(IdentIndex mapped) const {
    return std::ranges::find(interrupts_, mapped, &Interrupt::identifier);
}

} // namespace zelvan::compiler
