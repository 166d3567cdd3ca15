// Monitors, resources and guarded procedures.
#include "compiler/parser/parser.h"

#include <algorithm>
#include <string>

namespace zelvan::compiler {

using enum Symbol;

namespace {

/// "$" and the number, last digit first. No program can write such a name.
Name make_anon_name(int number) {
    std::string name = std::to_string(number) + "$";
    std::ranges::reverse(name);
    return Name{name};
}

/// A guarded procedure whose heading is known, and the jump from its guard that waits for its body.
struct GuardedProcedure {
    IdentIndex procedure;
    std::optional<ForwardJump> to_body;
    bool queue_precedes_body; // the body follows the guard, which an announced one does not
};

IdentIndex declare_unit(Parser& p, TypeCode kind);
void compile_export_list(Parser& p);
void add_export_name(Parser& p);
void compile_initialisation(Parser& p);
void link_guard_chain(Parser& p, GuardChain& guards);
GuardedProcedure compile_guarded_heading(Parser& p, Name name, GuardChain& guards);
IdentIndex enter_guard_queue(Parser& p);
ForwardJump compile_guard(Parser& p, IdentIndex queue, GuardChain& guards);
GuardedProcedure resume_guarded_procedure(Parser& p, IdentIndex announced);
void enter_guarded_body(Parser& p, const GuardedProcedure& guarded);
void compile_guarded_body(Parser& p, const GuardedProcedure& guarded, GuardChain& guards);

} // namespace

// ( monitor | resource ) <name> ; <export lists> <declarations> ( <compound statement> | end ) ;
void compile_unit(Parser& p) {
    p.require(p.level() == main_level, CompileError::Level);
    p.unit_state = {};
    const IdentIndex unit = declare_unit(p, p.take_symbol() == Monitor ? TypeCode::Monvar : TypeCode::Resource);
    p.unit_state.current_unit = unit;
    p.expect(Semicolon, CompileError::SemicolonExpected);

    const Tables::Scope scope{p.tables, p.identifier(unit).ref};
    const Scoped block_level{p.activation->level, p.level()};
    p.require(p.at(Export), CompileError::ExportExpected);
    while (p.at(Export))
        compile_export_list(p);

    GuardChain guards{unit};
    compile_declarations(p, p.activation->data_offset, &guards, End);
    p.require(p.unit_state.export_list.all_declared(), CompileError::ExportNotDeclared);
    link_guard_chain(p, guards);
    p.code.gen0(Op::prsel);

    compile_initialisation(p);
    p.check_semicolon();
    p.unit_state.current_unit = no_identifier;
}

namespace {

IdentIndex declare_unit(Parser& p, TypeCode kind) {
    const IdentIndex unit = p.enter_owner(p.current_name(), ObjectKind::Variable);
    p.consume(Identifier);
    set_type(p.identifier(unit), {kind, p.tables.enter_block()});
    const int size = kind == TypeCode::Monvar ? cell_counts::monitor : cell_counts::resource;
    p.identifier(unit).adr = p.allocate_offset(size, p.activation->data_offset);
    return unit;
}

// export { <name> { , <name> } ; }
void compile_export_list(Parser& p) {
    p.next_symbol();
    p.check_symbol(Identifier, {Comma, Semicolon, Export}, CompileError::IdentifierExpected);
    while (p.at(Identifier)) {
        do
            add_export_name(p);
        while (p.consume(Comma));
        p.expect(Semicolon, CompileError::SemicolonExpected);
    }
}

void add_export_name(Parser& p) {
    if (!p.at(Identifier))
        return p.skip_to({Comma, Semicolon, Identifier}, CompileError::IdentifierExpected);
    p.unit_state.export_list.add(p.scanner.cur_ident());
    p.next_symbol();
}

} // namespace

bool mark_exported(Parser& p, Name name) {
    return p.unit_state.current_unit != no_identifier && p.unit_state.export_list.mark_declared(name);
}

namespace {

// <compound statement> | end; the main program runs it before its own first statement
void compile_initialisation(Parser& p) {
    const CodeIndex body = p.code.code_count();
    check_forward_resolved(p);
    if (p.at(Begin))
        compile_statement(p, p.block_stop() + Semicolon + End);
    else
        p.expect(End, CompileError::EndExpected);

    if (p.code.code_count() > body) {
        capacity::unit_bodies.require_room(std::ssize(p.unit_bodies));
        p.unit_bodies.push_back(body);
        p.code.gen0(Op::mretn);
    }
}

// Makes the next instruction the next in the chain. The unit's aux says where the chain begins.
void link_guard_chain(Parser& p, GuardChain& guards) {
    if (guards.open_link)
        p.code.land(*guards.open_link);
    else
        p.identifier(guards.unit).aux = to_word(p.code.code_count());
}

} // namespace

// guarded procedure ( <heading> | <name of an announced one> ) ; ( forward | <body> ) ;
void compile_guarded_procedure(Parser& p, GuardChain& guards) {
    if (p.require(p.inside(TypeCode::Resource), CompileError::OnlyInResource))
        p.require(!p.unit_state.in_guarded_procedure, CompileError::NotInGuardedProcedure);
    const Scoped inside_guarded{p.unit_state.in_guarded_procedure, true};
    p.next_symbol();
    if (!p.consume(Procedure))
        p.skip_to(p.block_stop(), CompileError::UnexpectedSymbol);

    const Name name = p.current_name();
    const IdentIndex earlier = p.tables.search_chain(name, p.tables.innermost_block());
    const GuardedProcedure guarded =
        p.identifier(earlier).nrm ? compile_guarded_heading(p, name, guards) : resume_guarded_procedure(p, earlier);
    p.expect(Semicolon, CompileError::SemicolonExpected);

    if (p.consume(Forward)) {
        enter_guarded_body(p, guarded);
        p.identifier(guarded.procedure).nrm = false;
        p.identifier(guarded.procedure).aux = to_word(p.code.code_count());
        p.code.gen0(Op::jmpuc); // from the guard, which stays here, to the body
    } else {
        compile_guarded_body(p, guarded, guards);
    }
    p.expect(Semicolon, CompileError::SemicolonExpected);
}

namespace {

// <name> [ <parameters> ] when <guard>
GuardedProcedure compile_guarded_heading(Parser& p, Name name, GuardChain& guards) {
    const IdentIndex procedure =
        p.enter_owner(name, mark_exported(p, name) ? ObjectKind::Xgrdproc : ObjectKind::Grdproc);
    p.identifier(procedure).ref = to_word(p.tables.lastblock() + 1);
    const IdentIndex queue = enter_guard_queue(p);
    p.next_symbol();
    {
        // The guard must not see the parameters: other processes evaluate it on behalf of a caller who waits.
        const Tables::Scope scope{p.tables, open_block(p, procedure, When)};
        int data_offset = cell_counts::frame_header;
        compile_parameters(p, procedure, data_offset);
        p.block_of(procedure).framesize = to_word(data_offset);
    }
    p.expect(When, CompileError::UnexpectedSymbol);
    p.identifier(procedure).adr = to_word(p.code.code_count());
    return {procedure, compile_guard(p, queue, guards), true};
}

IdentIndex enter_guard_queue(Parser& p) {
    const IdentIndex queue = p.enter_owner(make_anon_name(++p.queue_count), ObjectKind::Variable);
    IdentEntry& entry = p.identifier(queue);
    entry.type = TypeCode::Protq;
    entry.lev = main_level;
    entry.adr = p.allocate_offset(cell_counts::guard_queue, p.activation->data_offset);
    return queue;
}

// The code of a guard serves twice: for a caller on its way in, and as a link in the chain.
// Gives the jump by which an admitted caller enters the body.
ForwardJump compile_guard(Parser& p, IdentIndex queue, GuardChain& guards) {
    link_guard_chain(p, guards);
    const Item guard = compile_expression(p, p.block_stop() + Semicolon);
    const ForwardJump at_a_call = p.code.jump(Op::prjmp);

    // In the chain, an open guard pushes its queue.
    const ForwardJump closed = p.code.jump(Op::jmpiz);
    load_frame_address(p, p.identifier(queue));
    p.code.land(closed);
    guards.open_link = p.code.jump(Op::jmpuc);

    // At a call, a closed guard gives up the resource and waits in the queue.
    p.code.land(at_a_call);
    const ForwardJump must_wait = p.code.jump(Op::jmpiz);
    const ForwardJump to_body = p.code.jump(Op::jmpuc);
    p.code.land(must_wait);
    p.code.gen1(Op::prcnd, p.identifier(guards.unit).aux);
    load_frame_address(p, p.identifier(queue));
    p.code.gen0(Op::prslp);

    p.require(guard.is(TypeCode::Boolean), CompileError::Type);
    return to_body;
}

// <name>
// The announcement left the jump from its guard to the body it did not have.
GuardedProcedure resume_guarded_procedure(Parser& p, IdentIndex announced) {
    p.next_symbol();
    capacity::levels.require_room(p.level());
    IdentEntry& entry = p.identifier(announced);
    std::optional<ForwardJump> to_body;
    if (p.require(guarded_kinds.contains(entry.object), CompileError::Duplicated))
        to_body = ForwardJump{entry.aux};
    if (missing_body(entry)) {
        entry.nrm = true;
        return {announced, to_body, false};
    }
    // The name is that of a constant or a type, which has no block to compile the body into.
    const IdentIndex stand_in = p.enter_owner(blank_name, ObjectKind::Grdproc);
    p.identifier(stand_in).ref = to_word(p.tables.enter_block());
    return {stand_in, to_body, false};
}

// The routines that the body declares come first, so a caller is let in where its statements begin.
void enter_guarded_body(Parser& p, const GuardedProcedure& guarded) {
    if (guarded.to_body)
        p.code.land(*guarded.to_body);
}

// <declarations> begin <statements> end
void compile_guarded_body(Parser& p, const GuardedProcedure& guarded, GuardChain& guards) {
    const IdentIndex procedure = guarded.procedure;
    const Tables::Scope scope{p.tables, p.identifier(procedure).ref};
    int data_offset = p.block_of(procedure).framesize;
    std::optional<ForwardJump> past_routines;
    for (;;) {
        p.check_symbol(block_start, statement_start, CompileError::UnexpectedSymbol);
        if (!p.at(declaration_start))
            break;
        // A caller let out of the queue goes on below it, where the code of the body's routines would begin.
        if (guarded.queue_precedes_body && !past_routines && !p.at({Const, Type, Var}))
            past_routines = p.code.jump(Op::jmpuc);
        compile_declaration(p, data_offset, &guards);
    }
    enter_guarded_body(p, guarded);
    if (past_routines)
        p.code.land(*past_routines);
    compile_statement_part(p);
    p.code.gen0(Op::rproc);
    p.expect(End, CompileError::EndExpected);
    p.block_of(procedure).framesize = to_word(data_offset);
}

} // namespace

} // namespace zelvan::compiler
