// Constants, and the clauses that map a name to an address.
#include "compiler/parser/parser.h"

#include <algorithm>

namespace zelvan::compiler {

using enum Symbol;

namespace {

Constant compile_signed_constant(Parser& p, SymbolSet stop);
Constant named_constant(Parser& p, bool is_signed);

} // namespace

// <char> | <signed constant>
Constant compile_constant(Parser& p, SymbolSet stop) {
    // If no constant can start here, the error is marked and symbols are passed up to a starter or
    // to `stop`. At a starter the parse goes on; at `stop` an empty constant comes back.
    p.check_symbol(constant_start, stop, CompileError::UnexpectedSymbol);
    if (!p.at(constant_start))
        return {};

    Constant constant;
    if (p.at(CharLiteral)) {
        constant = {{TypeCode::Char}, p.scanner.cur_int()};
        p.next_symbol();
    } else {
        constant = compile_signed_constant(p, stop);
    }
    p.check_symbol(stop, {}, CompileError::UnexpectedSymbol);
    return constant;
}

namespace {

// [ + | - ] ( <number> | <name> )
Constant compile_signed_constant(Parser& p, SymbolSet stop) {
    const bool is_signed = p.at(signs);
    // Takes either sign away, but only if there is one. A plus changes no value; it still demands
    // a numeric type of a name.
    const bool negative = is_signed && p.take_symbol() == Minus;

    Constant constant;
    switch (p.cur_symbol()) {
    // Only looks at the name without passing it, so that the one next_symbol after the switch
    // serves names and literals alike.
    case Identifier: constant = named_constant(p, is_signed); break;
    case IntLiteral: constant = {{TypeCode::Integer}, p.scanner.cur_int()}; break;
    case RealLiteral: constant = {{TypeCode::Real}, 0, p.scanner.cur_real()}; break;
    default: p.skip_to(stop, CompileError::UnexpectedSymbol); return {};
    }
    p.next_symbol();

    // Only one of the two numbers is in use and the other is 0, so both can be negated: -5 gives
    // value -5, and -2.5 gives real -2.5.
    if (negative && numeric_types.contains(constant.item.type))
        return {constant.item, -constant.value, -constant.real};
    return constant;
}

Constant named_constant(Parser& p, bool is_signed) {
    const IdentIndex index = p.locate_identifier();
    if (index == no_identifier)
        return {};
    const IdentEntry& entry = p.identifier(index);
    // In "const n = n" the name is in the table already, but has no value yet.
    if (!p.require(entry.object == ObjectKind::Constant && index != p.constant_being_defined,
                   CompileError::ConstantExpected))
        return {};
    p.require(!is_signed || numeric_types.contains(entry.type), CompileError::Type);
    // The adr of a real constant is its place in the literal pool, as compile_const_part stored
    // it, and not the number itself.
    if (entry.type == TypeCode::Real)
        return {item_of(entry), 0, p.literals.real(entry.adr)};
    return {item_of(entry), entry.adr};
}

} // namespace

// [ at [ address | offset ] <constant> ]; `follow` says what may come after "at"
void compile_at_clause(Parser& p, std::optional<IdentIndex> mapped, SymbolSet follow) {
    if (!p.consume(At) || !p.require(p.at(follow), CompileError::UnexpectedSymbol))
        return;
    // Steps over the word before the constant. In "at 24" the parse stands at the constant
    // already.
    if (!p.at(constant_start))
        p.next_symbol();
    // Set before the type is known, because place_variable later decides by it whether the
    // variable gets cells as a matter of course.
    if (mapped)
        p.identifier(*mapped).object = ObjectKind::Address;
    const Constant address = compile_constant(p, p.block_stop() + Comma + Colon);
    // The type is checked even where the name could not be entered; only the store needs an entry.
    if (p.require(address.item.is(TypeCode::Integer), CompileError::Type) && mapped)
        p.identifier(*mapped).adr = to_word(address.value);
}

void enter_interrupt(Parser& p, IdentIndex mapped, int size, int& data_offset) {
    capacity::interrupts.require_room(std::ssize(p.interrupts));
    // The address must be saved before the next line overwrites adr. With adr 24 and data_offset
    // 7, the list gets 24 and adr becomes 7.
    p.interrupts.push_back({mapped, p.identifier(mapped).adr});
    p.identifier(mapped).adr = p.allocate_offset(size, data_offset);
}

// Gives the end of the list for an identifier that has no entry there, so compare with that before
// reading the result.
std::vector<Interrupt>::const_iterator find_interrupt(const Parser& p, IdentIndex mapped) {
    return std::ranges::find(p.interrupts, mapped, &Interrupt::identifier);
}

} // namespace zelvan::compiler
