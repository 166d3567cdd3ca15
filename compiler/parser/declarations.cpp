// Constants, types, variables, parameters and routines as they are declared.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

// Added to the block's own stop symbols while a definition is read, so that recovery from an error
// halts near the next name and does not run through the rest of the block.
constexpr SymbolSet definition_follow{Comma, Semicolon, Identifier};

std::optional<IdentIndex> begin_definition(Parser& p, ObjectKind object);
void place_variable(Parser& p, IdentIndex variable, SizedType type, int& data_offset);
void check_type_placement(Parser& p, Item type);
std::optional<SizedType> compile_parameter_type(Parser& p, bool by_value);
IdentIndex declare_routine(Parser& p, ObjectKind kind);

} // namespace

// const { <name> = <constant> ; }
void compile_const_part(Parser& p) {
    p.next_symbol();
    p.check_symbol(Identifier, block_start, CompileError::IdentifierExpected);
    while (p.at(Identifier)) {
        const auto defined = begin_definition(p, ObjectKind::Constant);
        // Lets named_constant refuse the name inside its own definition. If the name is a
        // duplicate, this holds no_identifier, and the right-hand side may use the earlier
        // constant of that name.
        const Scoped defining{p.constant_being_defined, defined.value_or(no_identifier)};
        // Compiled even if the name was not entered, so that the symbols are passed and errors in
        // the constant are found.
        const Constant constant = compile_constant(p, p.block_stop() + definition_follow);
        if (defined) {
            IdentEntry& entry = p.identifier(*defined);
            set_type(entry, constant.item);
            // adr holds the value of an integer or character, but the pool index of a real.
            // named_constant and compile_named_operand read it by the same rule.
            entry.adr =
                to_word(constant.item.is(TypeCode::Real) ? p.literals.enter_real(constant.real) : constant.value);
        }
        p.check_semicolon();
    }
}

// type { <name> = <type> ; }
void compile_type_part(Parser& p) {
    p.next_symbol();
    p.check_symbol(Identifier, block_start, CompileError::IdentifierExpected);
    while (p.at(Identifier)) {
        const auto defined = begin_definition(p, ObjectKind::TypeId);
        const SizedType type = compile_type(p, p.block_stop() + definition_follow);
        check_type_placement(p, type.item);
        if (defined) {
            IdentEntry& entry = p.identifier(*defined);
            set_type(entry, type.item);
            entry.adr = to_word(type.size);
            // To missing_body, a process type with nrm false is one whose body is still owed. A
            // second name for a process type owes none, so it is marked as complete here.
            entry.nrm = type.item.is(TypeCode::Process);
        }
        p.check_semicolon();
    }
}

namespace {

// <name> =
std::optional<IdentIndex> begin_definition(Parser& p, ObjectKind object) {
    const auto defined = p.enter_identifier(p.scanner.cur_ident(), object);
    p.next_symbol();
    p.expect(Equal, CompileError::EqualExpected);
    return defined;
}

} // namespace

// var { <names> : <type> ; }
void compile_var_part(Parser& p, int& data_offset) {
    p.next_symbol();
    p.check_symbol(Identifier, Semicolon + Colon, CompileError::IdentifierExpected);
    while (p.at(Identifier)) {
        // The names come before their type, so they are entered first, each with any address it is
        // mapped to, and get their type and cells only in place_variable.
        const std::vector<IdentIndex> group = compile_name_list(p, constant_start + Address);
        p.expect(Colon, CompileError::ColonExpected);
        const SizedType type = compile_type(p, p.block_stop() + definition_follow);
        check_type_placement(p, type.item);
        // Stricter than check_type_placement, which lets a type with a condition be named at main
        // level. A variable of such a type also needs a unit around it.
        if (p.tables.contains_kind(TypeCode::Condition, type.item))
            p.require(p.unit_state.current_unit != no_identifier, CompileError::Level);
        for (const IdentIndex variable : group)
            place_variable(p, variable, type, data_offset);
        p.check_semicolon();
    }
}

// <name> [ <at clause> ] { , <name> [ <at clause> ] }; without `after_at` there are no such clauses
std::vector<IdentIndex> compile_name_list(Parser& p, SymbolSet after_at) {
    std::vector<IdentIndex> entered;
    do {
        const auto name = p.declare_name();
        // Runs even if the name was refused, so that its clause is still read; there is then no
        // entry to store the address in.
        if (!after_at.empty())
            compile_at_clause(p, name, after_at);
        if (name)
            entered.push_back(*name);
    } while (p.consume(Comma));
    return entered;
}

namespace {

// Completes an entry that compile_name_list made. An ordinary variable gets cells; a mapped one
// keeps its address in adr, except for a semaphore or channel, which needs both and goes to
// enter_interrupt.
void place_variable(Parser& p, IdentIndex variable, SizedType type, int& data_offset) {
    IdentEntry& entry = p.identifier(variable);
    set_type(entry, type.item);
    entry.nrm = true;
    if (entry.object != ObjectKind::Address) {
        // A unit has no frame of its own, so its variables are addressed as cells of the main
        // frame. Those of a routine inside the unit lie at a deeper level and keep it.
        if (p.unit_state.current_unit != no_identifier && p.level() == unit_level)
            entry.lev = main_level;
        entry.adr = p.allocate_offset(type.size, data_offset);
    } else if (type.item.is(TypeCode::Semaphore) || type.item.is(TypeCode::Channel)) {
        enter_interrupt(p, variable, type.size, data_offset);
    } else {
        p.require(!p.tables.contains_kind(synchronising_types + TypeCode::Process, type.item),
                  CompileError::MustNotBeMapped);
    }
}

// What processes wait on has to outlive them all.
void check_type_placement(Parser& p, Item type) {
    if (p.tables.contains_kind({TypeCode::Semaphore, TypeCode::Channel, TypeCode::Process}, type))
        p.require(p.level() == main_level, CompileError::Level);
    // At unit level a monitor may hold conditions and a resource may not. The unit is looked up
    // only when the level has matched.
    if (p.tables.contains_kind(TypeCode::Condition, type))
        p.require(p.level() == main_level || (p.level() == unit_level && p.inside(TypeCode::Monvar)),
                  CompileError::Level);
}

} // namespace

// ( [ var ] <names> : <type name> { ; ... } ), for a frame of the given level
void compile_parameter_list(Parser& p, int frame_level, int& data_offset) {
    constexpr SymbolSet group_start{Var, Identifier};
    p.next_symbol();
    p.check_symbol(group_start, p.block_stop() + RightParen, CompileError::ParameterList);

    SizedType type; // a group whose type is in error keeps that of the group before
    while (p.at(group_start)) {
        const bool by_value = !p.consume(Var);
        const std::vector<IdentIndex> group = compile_name_list(p);
        if (p.expect(Colon, CompileError::ColonExpected)) {
            // Where the type is in error, the names still get a type and cells, so that the rest
            // of the list can be laid out.
            type = compile_parameter_type(p, by_value).value_or(type);
            p.check_symbol(RightParen + Semicolon, p.block_stop() + Comma + Identifier, CompileError::UnexpectedSymbol);
        }
        for (const IdentIndex index : group) {
            IdentEntry& parameter = p.identifier(index);
            set_type(parameter, type.item);
            parameter.nrm = by_value;
            parameter.lev = static_cast<std::int8_t>(frame_level);
            // For (var a, b : t; c : t) with a t of 10 cells and data_offset at 5, a gets 5, b
            // gets 6 and c gets 7, and data_offset ends at 17.
            parameter.adr = p.allocate_offset(type.size, data_offset);
        }
        // A semicolon promises another group, so in (a : t;) the closing parenthesis is marked as
        // unexpected. The loop then ends and the parenthesis is taken as usual.
        if (!p.at(RightParen)) {
            p.expect(Semicolon, CompileError::SemicolonExpected);
            p.check_symbol(group_start, p.block_stop() + RightParen, CompileError::UnexpectedSymbol);
        }
    }
    if (p.expect(RightParen, CompileError::RightParenExpected))
        p.check_symbol({Semicolon, Colon, When, Provides}, p.block_stop(), CompileError::UnexpectedSymbol);
}

namespace {

// <type name>; the size is that of the parameter, which for a var parameter is the one cell of an address
std::optional<SizedType> compile_parameter_type(Parser& p, bool by_value) {
    if (!p.at_identifier())
        return std::nullopt;
    const IdentIndex index = p.take_identifier();
    // An undeclared name has been reported by take_identifier, so the first test keeps it from
    // being reported again as a type error.
    if (index == no_identifier || !p.require(p.identifier(index).object == ObjectKind::TypeId, CompileError::Type))
        return std::nullopt;
    const SizedType type = type_named_by(p.identifier(index));
    if (!by_value)
        return SizedType{type.item, 1};
    // Marks the error but keeps the type with its full size, so that the parameters after it are
    // still laid out.
    p.require(!p.tables.contains_kind(synchronising_types, type.item), CompileError::MustBeVarParameter);
    return type;
}

} // namespace

// ( procedure | function ) <name> <block> ;
void compile_routine(Parser& p) {
    const ObjectKind kind = p.take_symbol() == Function ? ObjectKind::Function : ObjectKind::Procedure;
    const IdentIndex routine = declare_routine(p, kind);
    p.next_symbol();
    compile_block(p, p.block_stop() + Semicolon, kind, routine);
    // nrm is false if the routine has only been announced. It has no code to return from yet; the
    // return instruction comes when its body is compiled.
    if (p.identifier(routine).nrm) {
        // Goes by the word that was read and not by the entry's object, which is Monproc for an
        // exported routine.
        if (kind == ObjectKind::Function)
            p.code.gen_typed0(Op::rfunc, p.identifier(routine).type);
        else
            p.code.gen0(Op::rproc);
    }
    p.expect(Semicolon, CompileError::SemicolonExpected);
}

namespace {

// Gives the entry that will own the block, without passing the name. A body that follows its
// announcement gets the announced entry back; any other routine gets a new one, and enter_owner
// reports a name that is already taken.
IdentIndex declare_routine(Parser& p, ObjectKind kind) {
    const Name name = p.current_name();
    // Only the innermost block is searched, so a routine announced further out is not completed by
    // one of the same name in here.
    const IdentIndex earlier = p.tables.search_chain(name, p.tables.innermost_block());
    if (missing_body(p.identifier(earlier))) {
        p.require(p.identifier(earlier).object == kind, CompileError::Duplicated);
        return earlier;
    }
    // The call also records in the unit's export list that the name is now declared, so it belongs
    // after the return for an announced routine.
    if (!mark_exported(p, name))
        return p.enter_owner(name, kind);
    p.require(p.level() == unit_level, CompileError::Level);
    return p.enter_owner(name, ObjectKind::Monproc);
}

} // namespace

// For a routine or process that has only been announced, the error that it is unless its body follows.
std::optional<CompileError> missing_body(const IdentEntry& entry) {
    if (entry.nrm)
        return std::nullopt;
    if (routine_kinds.contains(entry.object))
        return CompileError::ForwardNotResolved;
    if (entry.object == ObjectKind::TypeId && entry.type == TypeCode::Process)
        return CompileError::ProvidesNotResolved;
    return std::nullopt;
}

} // namespace zelvan::compiler
