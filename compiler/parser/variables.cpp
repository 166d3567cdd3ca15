// How the code reaches a variable, and the parts of one.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

Item compile_member(Parser& p, Item owner);
Item compile_index(Parser& p, SymbolSet follow, Item array);

} // namespace

bool is_variable(const IdentEntry& entry) {
    return entry.object == ObjectKind::Variable || entry.object == ObjectKind::Address;
}

// The cell of a var parameter holds the address already.
void load_frame_address(Parser& p, const IdentEntry& variable) {
    if (variable.nrm)
        p.code.gen2(Op::ldadr, variable.lev, variable.adr);
    else
        p.code.gen_typed2(Op::ldval, variable.lev, variable.adr, TypeCode::Address);
}

// The address of a mapped variable is a constant, unless its type is one that is given cells in the frame.
void load_address(Parser& p, const IdentEntry& variable, TypeSet mapped_with_cells) {
    if (variable.object == ObjectKind::Address && !mapped_with_cells.contains(variable.type))
        p.code.gen_typed1(Op::ldcon, variable.adr, TypeCode::Address);
    else
        load_frame_address(p, variable);
}

// <selectors>, after the name; leaves the value if its type is simple, and else the address
Item compile_variable_factor(Parser& p, SymbolSet follow, const IdentEntry& variable) {
    if (variable.object == ObjectKind::Variable && simple_types.contains(variable.type) && !p.at(selector_start)) {
        p.code.gen_typed2(variable.nrm ? Op::ldval : Op::ldind, variable.lev, variable.adr, variable.type);
        return item_of(variable);
    }
    load_address(p, variable, TypeCode::Semaphore);
    const Item item = compile_selector(p, follow, item_of(variable));
    if (simple_types.contains(item.type))
        p.code.gen_typed0(Op::rpadr, item.type);
    return item;
}

// { . <name> | [ <index> { , <index> } ] }; turns the address on the stack into that of the part selected
Item compile_selector(Parser& p, SymbolSet follow, Item item) {
    if (!p.at(selector_start))
        return item;
    while (p.at(selector_start)) {
        if (p.take_symbol() == LeftBracket) {
            do
                item = compile_index(p, follow + RightBracket + Comma, item);
            while (p.consume(Comma));
            p.expect(RightBracket, CompileError::RightBracketExpected);
        } else if (p.at_identifier()) {
            item = compile_member(p, item);
            p.next_symbol();
        }
    }
    p.check_symbol(follow, {}, CompileError::UnexpectedSymbol);
    return item;
}

namespace {

// The current identifier as a field of a record, or as an entry of a process.
Item compile_member(Parser& p, Item owner) {
    if (!p.require(owner.is(TypeCode::Record) || owner.is(TypeCode::Process), CompileError::Type))
        return owner;
    IdentIndex index = p.tables.search_chain(p.scanner.cur_ident(), owner.ref);
    // The constants of an enumeration that is declared in a record share the chain of its fields.
    if (owner.is(TypeCode::Record) && p.identifier(index).object != ObjectKind::Variable)
        index = no_identifier;
    p.require(index != no_identifier, CompileError::Undeclared);

    const IdentEntry& member = p.identifier(index);
    p.require(owner.is(TypeCode::Record) || member.type == TypeCode::Entry, CompileError::Type);
    if (member.type == TypeCode::Entry)
        p.code.gen_typed1(Op::ldcon, member.adr, TypeCode::Address); // ecall finds the frame that it belongs to
    else if (member.adr != 0)
        p.code.gen1(Op::ixrec, member.adr);
    return owner.is(TypeCode::Record) ? Item{member.type, member.ref} : item_of(member);
}

Item compile_index(Parser& p, SymbolSet follow, Item array) {
    const Item index = compile_expression(p, follow);
    if (!p.require(array.is(TypeCode::Array), CompileError::Type))
        return array;
    const ArrayEntry& entry = p.tables.array(array.ref);
    p.require(index == Item{entry.indextype, entry.indexref}, CompileError::Type);
    if (index.is(entry.indextype))
        p.code.gen_typed1(Op::ixary, array.ref, index.type);
    return {entry.elemtype, entry.elemref};
}

} // namespace

} // namespace zelvan::compiler
