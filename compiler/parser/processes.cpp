// Processes, their entries, and the comparison of an interface with its restatement.
#include "compiler/parser/parser.h"

#include <algorithm>

namespace zelvan::compiler {

using enum Symbol;

namespace {

/// A single process is a variable of a type that no program can name.
constexpr Name hidden_type_name{"$"};

IdentIndex declare_process(Parser& p, bool is_type);
IdentIndex enter_process(Parser& p, Name name, bool is_type);
void compile_entry(Parser& p, int& data_offset);
bool match_parameter_group(Parser& p, IdentIndex& parameter);
void match_provided_entry(Parser& p);

} // namespace

// process [ type ] <name> <block> ;
void compile_process(Parser& p) {
    if (p.require(!p.in_process, CompileError::NotInProcess))
        p.require(p.level() == main_level, CompileError::Level);
    const Scoped inside_process{p.in_process, true};
    p.next_symbol();
    const IdentIndex owner = declare_process(p, p.consume(Type));
    p.next_symbol();
    compile_block(p, p.block_stop() + Semicolon, ObjectKind::Procedure, owner);
    if (p.identifier(owner).nrm)
        p.code.gen2(Op::rproc, 1, 0);
    p.expect(Semicolon, CompileError::SemicolonExpected);
}

namespace {

// Gives the process type that owns the block to come: a new one, or the one that "provides" has announced.
IdentIndex declare_process(Parser& p, bool is_type) {
    const Name name = p.current_name();
    const IdentIndex found = p.tables.search_levels(name);
    if (found == no_identifier || p.identifier(found).lev != p.level())
        return enter_process(p, name, is_type);

    if (p.identifier(found).type == TypeCode::Process) {
        const bool names_type = p.identifier(found).object == ObjectKind::TypeId;
        const IdentIndex owner = names_type ? found : p.block_of(found).owner;
        if (!p.identifier(owner).nrm) {
            p.require(is_type ? names_type : p.identifier(owner).name == hidden_type_name, CompileError::Duplicated);
            return owner;
        }
    }
    p.mark_error(CompileError::Duplicated);
    return enter_process(p, blank_name, true);
}

IdentIndex enter_process(Parser& p, Name name, bool is_type) {
    IdentIndex owner = p.enter_owner(name, is_type ? ObjectKind::TypeId : ObjectKind::Variable);
    if (!is_type) {
        IdentEntry& variable = p.identifier(owner);
        set_type(variable, {TypeCode::Process, p.tables.lastblock() + 1});
        variable.adr = p.allocate_offset(cell_counts::process_variable, p.activation->data_offset);
        owner = p.tables.append_identifier(hidden_type_name, ObjectKind::TypeId);
    }
    p.identifier(owner).type = TypeCode::Process;
    p.identifier(owner).nrm = true;
    return owner;
}

} // namespace

// { entry <entry> }
void compile_entries(Parser& p) {
    while (p.consume(Entry))
        if (p.at_identifier())
            compile_entry(p, p.activation->data_offset);
}

namespace {

// <name> [ at <constant> ] [ <parameters> ] ;
// The parameters have a scope of their own, but their cells follow the entry's in the frame of the process.
void compile_entry(Parser& p, int& data_offset) {
    const IdentIndex entry = p.enter_owner(p.scanner.cur_ident(), ObjectKind::Variable);
    p.next_symbol();
    set_type(p.identifier(entry), {TypeCode::Entry, p.tables.enter_block()});
    compile_at_clause(p, entry, constant_start);
    if (p.identifier(entry).object == ObjectKind::Address)
        enter_interrupt(p, entry, cell_counts::entry, data_offset);
    else
        p.identifier(entry).adr = p.allocate_offset(cell_counts::entry, data_offset);

    const int first_parameter = data_offset;
    if (p.at(LeftParen)) {
        const Tables::Scope scope{p.tables, p.identifier(entry).ref};
        compile_parameter_list(p, p.identifier(entry).lev, data_offset);
    }
    p.block_of(entry).lastparam = to_word(p.tables.lastident());
    p.block_of(entry).paramsize = to_word(data_offset - first_parameter);
    p.expect(Semicolon, CompileError::SemicolonExpected);
}

} // namespace

// [ ( { <parameter group> [ ; ] } ) ], which must repeat the parameters of `declared`
void match_parameter_list(Parser& p, IdentIndex declared) {
    IdentIndex parameter = declared;
    if (p.consume(LeftParen)) {
        bool matches = true;
        while (p.at(Var + Identifier)) {
            matches = match_parameter_group(p, parameter) && matches;
            p.consume(Semicolon);
        }
        p.require(matches, CompileError::ParameterMismatch);
        if (!p.consume(RightParen))
            p.skip_to(p.block_stop() + Semicolon + Do, CompileError::RightParenExpected);
    }
    p.require(parameter == p.block_of(declared).lastparam, CompileError::ParameterList);
}

namespace {

// [ var ] <names> : <type name>, compared with the identifiers after `parameter`, which moves on past them
bool match_parameter_group(Parser& p, IdentIndex& parameter) {
    const bool by_value = !p.consume(Var);
    std::vector<Name> names;
    do {
        names.push_back(p.scanner.cur_ident());
        p.next_symbol();
    } while (p.consume(Comma));

    p.expect(Colon, CompileError::ColonExpected);
    Item type;
    if (p.at_identifier()) {
        const IdentEntry& named = p.identifier(p.tables.search_levels(p.scanner.cur_ident()));
        p.require(named.object == ObjectKind::TypeId, CompileError::UnexpectedSymbol);
        type = item_of(named);
        p.next_symbol();
    }

    bool matches = true;
    for (const Name& name : names) {
        if (++parameter > p.tables.lastident()) {
            matches = false;
            continue;
        }
        const IdentEntry& declared = p.identifier(parameter);
        matches = matches && declared.name == name && declared.nrm == by_value && item_of(declared) == type;
    }
    return matches;
}

} // namespace

// { entry <restated entry> ; }; an entry's aux is set for as long as it is still to come
void match_provided_entries(Parser& p) {
    std::vector<IdentIndex> entries = p.tables.chain(p.tables.innermost_block());
    std::erase_if(entries, [&p](IdentIndex index) { return p.identifier(index).type != TypeCode::Entry; });
    for (const IdentIndex entry : entries)
        p.identifier(entry).aux = 1;

    while (p.consume(Entry)) {
        match_provided_entry(p);
        p.expect(Semicolon, CompileError::SemicolonExpected);
    }
    p.require(std::ranges::all_of(entries, [&p](IdentIndex entry) { return p.identifier(entry).aux == 0; }),
              CompileError::MissingEntry);
}

namespace {

// <name> [ <parameters> ] [ at <constant> ]
void match_provided_entry(Parser& p) {
    const SymbolSet next_entry = p.block_stop() + Semicolon + Entry;
    if (!p.at(Identifier))
        return p.skip_to(next_entry, CompileError::IdentifierExpected);
    const IdentIndex entry = p.tables.search_chain(p.scanner.cur_ident(), p.tables.innermost_block());
    p.next_symbol();
    if (p.identifier(entry).type != TypeCode::Entry)
        return p.skip_to(next_entry, CompileError::NotProvided);

    p.identifier(entry).aux = 0;
    match_parameter_list(p, entry);
    std::optional<int> restated;
    if (p.consume(At))
        restated = compile_constant(p, p.block_stop() + Semicolon + End).value;
    const auto mapping = find_interrupt(p, entry);
    p.require(mapping == p.interrupts.end() ? !restated : restated == mapping->address, CompileError::ProvidesMismatch);
}

} // namespace

void emit_entry_maps(Parser& p) {
    for (const IdentIndex index : p.tables.chain(p.tables.innermost_block()))
        if (p.identifier(index).type == TypeCode::Entry && p.identifier(index).object == ObjectKind::Address)
            p.code.gen1(Op::enmap, static_cast<int>(find_interrupt(p, index) - p.interrupts.begin()));
}

} // namespace zelvan::compiler
