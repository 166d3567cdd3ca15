// How the code reaches a variable, and the parts of one.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

bool Parser::is_variable(const IdentEntry& entry) {
    return entry.object == ObjectKind::Variable || entry.object == ObjectKind::Address;
}

// The cell of a var parameter holds the address already.
void Parser::load_frame_address(const IdentEntry& variable) {
    if (variable.nrm)
        code_.gen2(Op::ldadr, variable.lev, variable.adr);
    else
        code_.gen_typed2(Op::ldval, variable.lev, variable.adr, TypeCode::Address);
}

// The address of a mapped variable is a constant, unless its type is one that is given cells in the frame.
void Parser::load_address(const IdentEntry& variable, TypeSet mapped_with_cells) {
    if (variable.object == ObjectKind::Address && !mapped_with_cells.contains(variable.type))
        code_.gen_typed1(Op::ldcon, variable.adr, TypeCode::Address);
    else
        load_frame_address(variable);
}

// <selectors>, after the name; leaves the value if its type is simple, and else the address
Item Parser::compile_variable_factor(SymbolSet follow, const IdentEntry& variable) {
    if (variable.object == ObjectKind::Variable && simple_types.contains(variable.type) && !at(selector_start)) {
        code_.gen_typed2(variable.nrm ? Op::ldval : Op::ldind, variable.lev, variable.adr, variable.type);
        return item_of(variable);
    }
    load_address(variable, TypeCode::Semaphore);
    const Item item = compile_selector(follow, item_of(variable));
    if (simple_types.contains(item.type))
        code_.gen_typed0(Op::rpadr, item.type);
    return item;
}

// { . <name> | [ <index> { , <index> } ] }; turns the address on the stack into that of the part selected
Item Parser::compile_selector(SymbolSet follow, Item item) {
    if (!at(selector_start))
        return item;
    while (at(selector_start)) {
        if (take_symbol() == LeftBracket) {
            do
                item = compile_index(follow + RightBracket + Comma, item);
            while (consume(Comma));
            expect(RightBracket, Error::RightBracketExpected);
        } else if (at_identifier()) {
            item = compile_member(item);
            next_symbol();
        }
    }
    check_symbol(follow, {}, Error::UnexpectedSymbol);
    return item;
}

// The current identifier as a field of a record, or as an entry of a process.
Item Parser::compile_member(Item owner) {
    if (!require(owner.is(TypeCode::Record) || owner.is(TypeCode::Process), Error::Type))
        return owner;
    IdentIndex index = tables_.search_chain(scanner_.cur_ident(), owner.ref);
    // The constants of an enumeration that is declared in a record share the chain of its fields.
    if (owner.is(TypeCode::Record) && identifier(index).object != ObjectKind::Variable)
        index = no_identifier;
    require(index != no_identifier, Error::Undeclared);

    const IdentEntry& member = identifier(index);
    require(owner.is(TypeCode::Record) || member.type == TypeCode::Entry, Error::Type);
    if (member.type == TypeCode::Entry)
        code_.gen_typed1(Op::ldcon, member.adr, TypeCode::Address); // ecall finds the frame that it belongs to
    else if (member.adr != 0)
        code_.gen1(Op::ixrec, member.adr);
    return owner.is(TypeCode::Record) ? Item{member.type, member.ref} : item_of(member);
}

Item Parser::compile_index(SymbolSet follow, Item array) {
    const Item index = compile_expression(*this, follow);
    if (!require(array.is(TypeCode::Array), Error::Type))
        return array;
    const ArrayEntry& entry = tables_.array(array.ref);
    require(index == Item{entry.indextype, entry.indexref}, Error::Type);
    if (index.is(entry.indextype))
        code_.gen_typed1(Op::ixary, array.ref, index.type);
    return {entry.elemtype, entry.elemref};
}

} // namespace zelvan::compiler
