// Constants, types, variables, parameters and routines as they are declared.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

constexpr SymbolSet definition_follow{Comma, Semicolon, Identifier};

} // namespace

// const { <name> = <constant> ; }
void Parser::compile_const_part() {
    next_symbol();
    check_symbol(Identifier, block_start, Error::IdentifierExpected);
    while (at(Identifier)) {
        const auto defined = begin_definition(ObjectKind::Constant);
        const Scoped defining{constant_being_defined_, defined.value_or(no_identifier)};
        const Constant constant = compile_constant(block_stop() + definition_follow);
        if (defined) {
            IdentEntry& entry = identifier(*defined);
            set_type(entry, constant.item);
            entry.adr =
                to_word(constant.item.is(TypeCode::Real) ? literals_.enter_real(constant.real) : constant.value);
        }
        check_semicolon();
    }
}

// type { <name> = <type> ; }
void Parser::compile_type_part() {
    next_symbol();
    check_symbol(Identifier, block_start, Error::IdentifierExpected);
    while (at(Identifier)) {
        const auto defined = begin_definition(ObjectKind::TypeId);
        const SizedType type = compile_type(block_stop() + definition_follow);
        check_type_placement(type.item);
        if (defined) {
            IdentEntry& entry = identifier(*defined);
            set_type(entry, type.item);
            entry.adr = to_word(type.size);
            entry.nrm = type.item.is(TypeCode::Process);
        }
        check_semicolon();
    }
}

// <name> =
std::optional<IdentIndex> Parser::begin_definition(ObjectKind object) {
    const auto defined = enter_identifier(scanner_.cur_ident(), object);
    next_symbol();
    expect(Equal, Error::EqualExpected);
    return defined;
}

// var { <names> : <type> ; }
void Parser::compile_var_part(int& data_offset) {
    next_symbol();
    check_symbol(Identifier, Semicolon + Colon, Error::IdentifierExpected);
    while (at(Identifier)) {
        const std::vector<IdentIndex> group = compile_name_list(constant_start + Address);
        expect(Colon, Error::ColonExpected);
        const SizedType type = compile_type(block_stop() + definition_follow);
        check_type_placement(type.item);
        if (tables_.contains_kind(TypeCode::Condition, type.item))
            require(unit_.current_unit != no_identifier, Error::Level);
        for (const IdentIndex variable : group)
            place_variable(variable, type, data_offset);
        check_semicolon();
    }
}

// <name> [ <at clause> ] { , <name> [ <at clause> ] }; without `after_at` there are no such clauses
std::vector<IdentIndex> Parser::compile_name_list(SymbolSet after_at) {
    std::vector<IdentIndex> entered;
    do {
        const auto name = declare_name();
        if (!after_at.empty())
            compile_at_clause(name, after_at);
        if (name)
            entered.push_back(*name);
    } while (consume(Comma));
    return entered;
}

void Parser::place_variable(IdentIndex variable, SizedType type, int& data_offset) {
    IdentEntry& entry = identifier(variable);
    set_type(entry, type.item);
    entry.nrm = true;
    if (entry.object != ObjectKind::Address) {
        if (unit_.current_unit != no_identifier && level() == unit_level)
            entry.lev = main_level;
        entry.adr = allocate_offset(type.size, data_offset);
    } else if (type.item.is(TypeCode::Semaphore) || type.item.is(TypeCode::Channel)) {
        enter_interrupt(variable, type.size, data_offset);
    } else {
        require(!tables_.contains_kind(synchronising_types + TypeCode::Process, type.item), Error::MustNotBeMapped);
    }
}

// What processes wait on has to outlive them all.
void Parser::check_type_placement(Item type) {
    if (tables_.contains_kind({TypeCode::Semaphore, TypeCode::Channel, TypeCode::Process}, type))
        require(level() == main_level, Error::Level);
    if (tables_.contains_kind(TypeCode::Condition, type))
        require(level() == main_level || (level() == unit_level && inside(TypeCode::Monvar)), Error::Level);
}

// ( [ var ] <names> : <type name> { ; ... } ), for a frame of the given level
void Parser::compile_parameter_list(int frame_level, int& data_offset) {
    constexpr SymbolSet group_start{Var, Identifier};
    next_symbol();
    check_symbol(group_start, block_stop() + RightParen, Error::ParameterList);

    SizedType type; // a group whose type is in error keeps that of the group before
    while (at(group_start)) {
        const bool by_value = !consume(Var);
        const std::vector<IdentIndex> group = compile_name_list();
        if (expect(Colon, Error::ColonExpected)) {
            type = compile_parameter_type(by_value).value_or(type);
            check_symbol(RightParen + Semicolon, block_stop() + Comma + Identifier, Error::UnexpectedSymbol);
        }
        for (const IdentIndex index : group) {
            IdentEntry& parameter = identifier(index);
            set_type(parameter, type.item);
            parameter.nrm = by_value;
            parameter.lev = static_cast<std::int8_t>(frame_level);
            parameter.adr = allocate_offset(type.size, data_offset);
        }
        if (!at(RightParen)) {
            expect(Semicolon, Error::SemicolonExpected);
            check_symbol(group_start, block_stop() + RightParen, Error::UnexpectedSymbol);
        }
    }
    if (expect(RightParen, Error::RightParenExpected))
        check_symbol({Semicolon, Colon, When, Provides}, block_stop(), Error::UnexpectedSymbol);
}

// <type name>; the size is that of the parameter, which for a var parameter is the one cell of an address
std::optional<SizedType> Parser::compile_parameter_type(bool by_value) {
    if (!at_identifier())
        return std::nullopt;
    const IdentIndex index = take_identifier();
    if (index == no_identifier || !require(identifier(index).object == ObjectKind::TypeId, Error::Type))
        return std::nullopt;
    const SizedType type = type_named_by(identifier(index));
    if (!by_value)
        return SizedType{type.item, 1};
    require(!tables_.contains_kind(synchronising_types, type.item), Error::MustBeVarParameter);
    return type;
}

// ( procedure | function ) <name> <block> ;
void Parser::compile_routine() {
    const ObjectKind kind = take_symbol() == Function ? ObjectKind::Function : ObjectKind::Procedure;
    const IdentIndex routine = declare_routine(kind);
    next_symbol();
    compile_block(block_stop() + Semicolon, kind, routine);
    if (identifier(routine).nrm) {
        if (kind == ObjectKind::Function)
            code_.gen_typed0(Op::rfunc, identifier(routine).type);
        else
            code_.gen0(Op::rproc);
    }
    expect(Semicolon, Error::SemicolonExpected);
}

IdentIndex Parser::declare_routine(ObjectKind kind) {
    const Name name = current_name();
    const IdentIndex earlier = tables_.search_chain(name, tables_.innermost_block());
    if (missing_body(identifier(earlier))) {
        require(identifier(earlier).object == kind, Error::Duplicated);
        return earlier;
    }
    if (!mark_exported(*this, name))
        return enter_owner(name, kind);
    require(level() == unit_level, Error::Level);
    return enter_owner(name, ObjectKind::Monproc);
}

// For a routine or process that has only been announced, the error that it is unless its body follows.
std::optional<Error> Parser::missing_body(const IdentEntry& entry) {
    if (entry.nrm)
        return std::nullopt;
    if (routine_kinds.contains(entry.object))
        return Error::ForwardNotResolved;
    if (entry.object == ObjectKind::TypeId && entry.type == TypeCode::Process)
        return Error::ProvidesNotResolved;
    return std::nullopt;
}

} // namespace zelvan::compiler
