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

} // namespace

// ( monitor | resource ) <name> ; <export lists> <declarations> ( <compound statement> | end ) ;
void Parser::compile_unit() {
    require(level() == main_level, Error::Level);
    unit_ = {};
    const IdentIndex unit = declare_unit(take_symbol() == Monitor ? TypeCode::Monvar : TypeCode::Resource);
    unit_.current_unit = unit;
    expect(Semicolon, Error::SemicolonExpected);

    const Tables::Scope scope{tables_, identifier(unit).ref};
    const Scoped block_level{activation_->level, level()};
    require(at(Export), Error::ExportExpected);
    while (at(Export))
        compile_export_list();

    GuardChain guards{unit};
    compile_declarations(activation_->data_offset, &guards, End);
    require(unit_.export_list.all_declared(), Error::ExportNotDeclared);
    link_guard_chain(guards);
    code_.gen0(Op::prsel);

    compile_initialisation();
    check_semicolon();
    unit_.current_unit = no_identifier;
}

IdentIndex Parser::declare_unit(TypeCode kind) {
    const IdentIndex unit = enter_owner(current_name(), ObjectKind::Variable);
    consume(Identifier);
    set_type(identifier(unit), {kind, tables_.enter_block()});
    const int size = kind == TypeCode::Monvar ? cell_counts::monitor : cell_counts::resource;
    identifier(unit).adr = allocate_offset(size, activation_->data_offset);
    return unit;
}

// export { <name> { , <name> } ; }
void Parser::compile_export_list() {
    next_symbol();
    check_symbol(Identifier, {Comma, Semicolon, Export}, Error::IdentifierExpected);
    while (at(Identifier)) {
        do
            add_export_name();
        while (consume(Comma));
        expect(Semicolon, Error::SemicolonExpected);
    }
}

void Parser::add_export_name() {
    if (!at(Identifier))
        return skip_to({Comma, Semicolon, Identifier}, Error::IdentifierExpected);
    unit_.export_list.add(scanner_.cur_ident());
    next_symbol();
}

bool Parser::mark_exported(Name name) {
    return unit_.current_unit != no_identifier && unit_.export_list.mark_declared(name);
}

// <compound statement> | end; the main program runs it before its own first statement
void Parser::compile_initialisation() {
    const CodeIndex body = code_.code_count();
    check_forward_resolved();
    if (at(Begin))
        compile_statement(*this, block_stop() + Semicolon + End);
    else
        expect(End, Error::EndExpected);

    if (code_.code_count() > body) {
        capacity::unit_bodies.require_room(std::ssize(unit_bodies_));
        unit_bodies_.push_back(body);
        code_.gen0(Op::mretn);
    }
}

// Makes the next instruction the next in the chain. The unit's aux says where the chain begins.
void Parser::link_guard_chain(GuardChain& guards) {
    if (guards.open_link)
        code_.land(*guards.open_link);
    else
        identifier(guards.unit).aux = to_word(code_.code_count());
}

// guarded procedure ( <heading> | <name of an announced one> ) ; ( forward | <body> ) ;
void Parser::compile_guarded_procedure(GuardChain& guards) {
    if (require(inside(TypeCode::Resource), Error::OnlyInResource))
        require(!unit_.in_guarded_procedure, Error::NotInGuardedProcedure);
    const Scoped inside_guarded{unit_.in_guarded_procedure, true};
    next_symbol();
    if (!consume(Procedure))
        skip_to(block_stop(), Error::UnexpectedSymbol);

    const Name name = current_name();
    const IdentIndex earlier = tables_.search_chain(name, tables_.innermost_block());
    const GuardedProcedure guarded =
        identifier(earlier).nrm ? compile_guarded_heading(name, guards) : resume_guarded_procedure(earlier);
    expect(Semicolon, Error::SemicolonExpected);

    if (consume(Forward)) {
        enter_guarded_body(guarded);
        identifier(guarded.procedure).nrm = false;
        identifier(guarded.procedure).aux = to_word(code_.code_count());
        code_.gen0(Op::jmpuc); // from the guard, which stays here, to the body
    } else {
        compile_guarded_body(guarded, guards);
    }
    expect(Semicolon, Error::SemicolonExpected);
}

// <name> [ <parameters> ] when <guard>
Parser::GuardedProcedure Parser::compile_guarded_heading(Name name, GuardChain& guards) {
    const IdentIndex procedure = enter_owner(name, mark_exported(name) ? ObjectKind::Xgrdproc : ObjectKind::Grdproc);
    identifier(procedure).ref = to_word(tables_.lastblock() + 1);
    const IdentIndex queue = enter_guard_queue();
    next_symbol();
    {
        // The guard must not see the parameters: other processes evaluate it on behalf of a caller who waits.
        const Tables::Scope scope{tables_, open_block(procedure, When)};
        int data_offset = cell_counts::frame_header;
        compile_parameters(procedure, data_offset);
        block_of(procedure).framesize = to_word(data_offset);
    }
    expect(When, Error::UnexpectedSymbol);
    identifier(procedure).adr = to_word(code_.code_count());
    return {procedure, compile_guard(queue, guards), true};
}

IdentIndex Parser::enter_guard_queue() {
    const IdentIndex queue = enter_owner(make_anon_name(++queue_count_), ObjectKind::Variable);
    IdentEntry& entry = identifier(queue);
    entry.type = TypeCode::Protq;
    entry.lev = main_level;
    entry.adr = allocate_offset(cell_counts::guard_queue, activation_->data_offset);
    return queue;
}

// The code of a guard serves twice: for a caller on its way in, and as a link in the chain.
// Gives the jump by which an admitted caller enters the body.
ForwardJump Parser::compile_guard(IdentIndex queue, GuardChain& guards) {
    link_guard_chain(guards);
    const Item guard = compile_expression(*this, block_stop() + Semicolon);
    const ForwardJump at_a_call = code_.jump(Op::prjmp);

    // In the chain, an open guard pushes its queue.
    const ForwardJump closed = code_.jump(Op::jmpiz);
    load_frame_address(*this, identifier(queue));
    code_.land(closed);
    guards.open_link = code_.jump(Op::jmpuc);

    // At a call, a closed guard gives up the resource and waits in the queue.
    code_.land(at_a_call);
    const ForwardJump must_wait = code_.jump(Op::jmpiz);
    const ForwardJump to_body = code_.jump(Op::jmpuc);
    code_.land(must_wait);
    code_.gen1(Op::prcnd, identifier(guards.unit).aux);
    load_frame_address(*this, identifier(queue));
    code_.gen0(Op::prslp);

    require(guard.is(TypeCode::Boolean), Error::Type);
    return to_body;
}

// <name>
// The announcement left the jump from its guard to the body it did not have.
Parser::GuardedProcedure Parser::resume_guarded_procedure(IdentIndex announced) {
    next_symbol();
    capacity::levels.require_room(level());
    IdentEntry& entry = identifier(announced);
    std::optional<ForwardJump> to_body;
    if (require(guarded_kinds.contains(entry.object), Error::Duplicated))
        to_body = ForwardJump{entry.aux};
    if (missing_body(entry)) {
        entry.nrm = true;
        return {announced, to_body, false};
    }
    // The name is that of a constant or a type, which has no block to compile the body into.
    const IdentIndex stand_in = enter_owner(blank_name, ObjectKind::Grdproc);
    identifier(stand_in).ref = to_word(tables_.enter_block());
    return {stand_in, to_body, false};
}

// The routines that the body declares come first, so a caller is let in where its statements begin.
void Parser::enter_guarded_body(const GuardedProcedure& guarded) {
    if (guarded.to_body)
        code_.land(*guarded.to_body);
}

// <declarations> begin <statements> end
void Parser::compile_guarded_body(const GuardedProcedure& guarded, GuardChain& guards) {
    const IdentIndex procedure = guarded.procedure;
    const Tables::Scope scope{tables_, identifier(procedure).ref};
    int data_offset = block_of(procedure).framesize;
    std::optional<ForwardJump> past_routines;
    for (;;) {
        check_symbol(block_start, statement_start, Error::UnexpectedSymbol);
        if (!at(declaration_start))
            break;
        // A caller let out of the queue goes on below it, where the code of the body's routines would begin.
        if (guarded.queue_precedes_body && !past_routines && !at({Const, Type, Var}))
            past_routines = code_.jump(Op::jmpuc);
        compile_declaration(data_offset, &guards);
    }
    enter_guarded_body(guarded);
    if (past_routines)
        code_.land(*past_routines);
    compile_statement_part();
    code_.gen0(Op::rproc);
    expect(End, Error::EndExpected);
    block_of(procedure).framesize = to_word(data_offset);
}

} // namespace zelvan::compiler
