// Processes, their entries, and the comparison of an interface with its restatement.
#include "compiler/parser/parser.h"

#include <algorithm>

namespace zelvan::compiler {

using enum Symbol;

namespace {

/// A single process is a variable of a type that no program can name.
constexpr Name hidden_type_name{"$"};

} // namespace

// process [ type ] <name> <block> ;
void Parser::compile_process() {
    if (require(!in_process_, Error::NotInProcess))
        require(level() == main_level, Error::Level);
    const Scoped inside_process{in_process_, true};
    next_symbol();
    const IdentIndex owner = declare_process(consume(Type));
    next_symbol();
    compile_block(block_stop() + Semicolon, ObjectKind::Procedure, owner);
    if (identifier(owner).nrm)
        code_.gen2(Op::rproc, 1, 0);
    expect(Semicolon, Error::SemicolonExpected);
}

// Gives the process type that owns the block to come: a new one, or the one that "provides" has announced.
IdentIndex Parser::declare_process(bool is_type) {
    const Name name = current_name();
    const IdentIndex found = tables_.search_levels(name);
    if (found == no_identifier || identifier(found).lev != level())
        return enter_process(name, is_type);

    if (identifier(found).type == TypeCode::Process) {
        const bool names_type = identifier(found).object == ObjectKind::TypeId;
        const IdentIndex owner = names_type ? found : block_of(found).owner;
        if (!identifier(owner).nrm) {
            require(is_type ? names_type : identifier(owner).name == hidden_type_name, Error::Duplicated);
            return owner;
        }
    }
    mark_error(Error::Duplicated);
    return enter_process(blank_name, true);
}

IdentIndex Parser::enter_process(Name name, bool is_type) {
    IdentIndex owner = enter_owner(name, is_type ? ObjectKind::TypeId : ObjectKind::Variable);
    if (!is_type) {
        IdentEntry& variable = identifier(owner);
        set_type(variable, {TypeCode::Process, tables_.lastblock() + 1});
        variable.adr = allocate_offset(cell_counts::process_variable, activation_->data_offset);
        owner = tables_.append_identifier(hidden_type_name, ObjectKind::TypeId);
    }
    identifier(owner).type = TypeCode::Process;
    identifier(owner).nrm = true;
    return owner;
}

// { entry <entry> }
void Parser::compile_entries() {
    while (consume(Entry))
        if (at_identifier())
            compile_entry(activation_->data_offset);
}

// <name> [ at <constant> ] [ <parameters> ] ;
// The parameters have a scope of their own, but their cells follow the entry's in the frame of the process.
void Parser::compile_entry(int& data_offset) {
    const IdentIndex entry = enter_owner(scanner_.cur_ident(), ObjectKind::Variable);
    next_symbol();
    set_type(identifier(entry), {TypeCode::Entry, tables_.enter_block()});
    compile_at_clause(entry, constant_start);
    if (identifier(entry).object == ObjectKind::Address)
        enter_interrupt(entry, cell_counts::entry, data_offset);
    else
        identifier(entry).adr = allocate_offset(cell_counts::entry, data_offset);

    const int first_parameter = data_offset;
    if (at(LeftParen)) {
        const Tables::Scope scope{tables_, identifier(entry).ref};
        compile_parameter_list(identifier(entry).lev, data_offset);
    }
    block_of(entry).lastparam = to_word(tables_.lastident());
    block_of(entry).paramsize = to_word(data_offset - first_parameter);
    expect(Semicolon, Error::SemicolonExpected);
}

// [ ( { <parameter group> [ ; ] } ) ], which must repeat the parameters of `declared`
void Parser::match_parameter_list(IdentIndex declared) {
    IdentIndex parameter = declared;
    if (consume(LeftParen)) {
        bool matches = true;
        while (at(Var + Identifier)) {
            matches = match_parameter_group(parameter) && matches;
            consume(Semicolon);
        }
        require(matches, Error::ParameterMismatch);
        if (!consume(RightParen))
            skip_to(block_stop() + Semicolon + Do, Error::RightParenExpected);
    }
    require(parameter == block_of(declared).lastparam, Error::ParameterList);
}

// [ var ] <names> : <type name>, compared with the identifiers after `parameter`, which moves on past them
bool Parser::match_parameter_group(IdentIndex& parameter) {
    const bool by_value = !consume(Var);
    std::vector<Name> names;
    do {
        names.push_back(scanner_.cur_ident());
        next_symbol();
    } while (consume(Comma));

    expect(Colon, Error::ColonExpected);
    Item type;
    if (at_identifier()) {
        const IdentEntry& named = identifier(tables_.search_levels(scanner_.cur_ident()));
        require(named.object == ObjectKind::TypeId, Error::UnexpectedSymbol);
        type = item_of(named);
        next_symbol();
    }

    bool matches = true;
    for (const Name& name : names) {
        if (++parameter > tables_.lastident()) {
            matches = false;
            continue;
        }
        const IdentEntry& declared = identifier(parameter);
        matches = matches && declared.name == name && declared.nrm == by_value && item_of(declared) == type;
    }
    return matches;
}

// { entry <restated entry> ; }; an entry's aux is set for as long as it is still to come
void Parser::match_provided_entries() {
    std::vector<IdentIndex> entries = tables_.chain(tables_.innermost_block());
    std::erase_if(entries, [this](IdentIndex index) { return identifier(index).type != TypeCode::Entry; });
    for (const IdentIndex entry : entries)
        identifier(entry).aux = 1;

    while (consume(Entry)) {
        match_provided_entry();
        expect(Semicolon, Error::SemicolonExpected);
    }
    require(std::ranges::all_of(entries, [this](IdentIndex entry) { return identifier(entry).aux == 0; }),
            Error::MissingEntry);
}

// <name> [ <parameters> ] [ at <constant> ]
void Parser::match_provided_entry() {
    const SymbolSet next_entry = block_stop() + Semicolon + Entry;
    if (!at(Identifier))
        return skip_to(next_entry, Error::IdentifierExpected);
    const IdentIndex entry = tables_.search_chain(scanner_.cur_ident(), tables_.innermost_block());
    next_symbol();
    if (identifier(entry).type != TypeCode::Entry)
        return skip_to(next_entry, Error::NotProvided);

    identifier(entry).aux = 0;
    match_parameter_list(entry);
    std::optional<int> restated;
    if (consume(At))
        restated = compile_constant(block_stop() + Semicolon + End).value;
    const auto mapping = find_interrupt(entry);
    require(mapping == interrupts_.end() ? !restated : restated == mapping->address, Error::ProvidesMismatch);
}

void Parser::emit_entry_maps() {
    for (const IdentIndex index : tables_.chain(tables_.innermost_block()))
        if (identifier(index).type == TypeCode::Entry && identifier(index).object == ObjectKind::Address)
            code_.gen1(Op::enmap, static_cast<int>(find_interrupt(index) - interrupts_.begin()));
}

} // namespace zelvan::compiler
