// The moves that every rule makes: looking at symbols, recovering from errors, declaring and finding names.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

void Parser::check_semicolon() {
    expect(Symbol::Semicolon, CompileError::SemicolonExpected);
    check_symbol(block_start + Symbol::Identifier, block_stop(), CompileError::SemicolonExpected);
}

bool Parser::at_identifier() {
    return require(at(Symbol::Identifier), CompileError::IdentifierExpected);
}

Name Parser::current_name() {
    return at_identifier() ? scanner.cur_ident() : blank_name;
}

IdentIndex Parser::locate_identifier() {
    const IdentIndex index = tables.search_levels(scanner.cur_ident());
    require(index != no_identifier, CompileError::Undeclared);
    return index;
}

IdentIndex Parser::take_identifier() {
    const IdentIndex index = locate_identifier();
    next_symbol();
    return index;
}

std::optional<IdentIndex> Parser::enter_identifier(Name name, ObjectKind object) {
    const auto index = tables.enter_identifier(name, object);
    require(index.has_value(), CompileError::Duplicated);
    return index;
}

// A block needs an owner even when its name is taken, and the earlier holder of the name must stay as it is.
IdentIndex Parser::enter_owner(Name name, ObjectKind object) {
    const auto entered = enter_identifier(name, object);
    const IdentIndex owner = entered ? *entered : tables.append_identifier(blank_name, object);
    identifier(owner).nrm = true;
    return owner;
}

std::optional<IdentIndex> Parser::declare_name() {
    if (!at_identifier())
        return std::nullopt;
    const auto index = enter_identifier(scanner.cur_ident(), ObjectKind::Variable);
    next_symbol();
    return index;
}

Word Parser::allocate_offset(int size, int& data_offset) {
    const Word first_cell = to_word(data_offset);
    if (require(data_offset + size <= maxint, CompileError::Subscript))
        data_offset += size;
    return first_cell;
}

} // namespace zelvan::compiler
