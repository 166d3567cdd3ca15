// The program, and the blocks of the program, its routines and its processes.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

void compile_result_type(Parser& p, IdentEntry& function);
void resume_block(Parser& p, IdentIndex owner);
void compile_provides(Parser& p, IdentIndex owner);
void compile_forward(Parser& p, IdentIndex owner);
void compile_body(Parser& p, IdentIndex owner);
void enter_any(Parser& p);

} // namespace

// program <name>
Name compile_heading(Parser& p) {
    p.next_symbol();
    // The table is emptied before the first name is read, so that nothing from before counts as
    // declared.
    p.tables.empty_identifiers();
    // Keeps its default value when the heading is malformed, and the compile goes on.
    Name progname;
    if (p.expect(Program, CompileError::ProgramExpected) && p.at_identifier()) {
        progname = p.scanner.cur_ident();
        p.next_symbol();
    }
    return progname;
}

// <block> .
void compile_main_block(Parser& p) {
    // Has to come before the block, whose names are looked up among these entries.
    p.tables.enter_predeclared();
    compile_block(p, block_start + statement_start, ObjectKind::Procedure, p.tables.mainident());
    p.require(p.at(Period), CompileError::PeriodExpected);
    // The statements of the main block are the last code generated, so control runs from their end
    // straight into this stop.
    p.code.gen0(Op::stopx);
}

// [ <parameters> ] [ : <result type> ] ( provides <entries> end | ; forward | ; <body> )
void compile_block(Parser& p, SymbolSet stop, ObjectKind kind, IdentIndex owner) {
    // The level is one more than that of the enclosing activation, so it has to be worked out
    // before p.activation is switched to the new one.
    Activation activation{stop, p.level() + 1};
    const Scoped active{p.activation, &activation};
    // A cleared nrm means that an earlier "forward" or "provides" announced this owner;
    // compile_body sets it again. An owner that comes here for the first time must therefore have
    // nrm set.
    const bool announced = !p.identifier(owner).nrm;
    // An announced owner gets its old block back, with the parameters already entered in it.
    // Otherwise a new block is opened, and its index is stored in the owner's ref.
    const Tables::Scope scope{p.tables, announced ? p.identifier(owner).ref : open_block(p, owner, Colon + Provides)};

    if (announced) {
        resume_block(p, owner);
    } else {
        compile_parameters(p, owner, activation.data_offset);
        if (kind == ObjectKind::Function)
            compile_result_type(p, p.identifier(owner));
    }

    if (p.consume(Provides)) {
        compile_provides(p, owner);
    } else {
        p.consume(Semicolon);
        if (p.consume(Forward))
            compile_forward(p, owner);
        else
            compile_body(p, owner);
    }
    // Stored after an announcement as well as after a body, since resume_block goes on from it. If
    // the heading has used the cells up to offset 9, the later body places its first variable from
    // 9 on.
    p.block_of(owner).framesize = to_word(activation.data_offset);
    p.check_symbol(stop + Period, {}, CompileError::UnexpectedSymbol);
}

BlockIndex open_block(Parser& p, IdentIndex owner, SymbolSet heading_start) {
    // The room is checked before the block is entered, so a program nested too deeply stops before
    // the tables grow.
    capacity::levels.require_room(p.level());
    p.check_symbol(heading_start + LeftParen + Semicolon, p.block_stop(), CompileError::UnexpectedSymbol);
    return p.identifier(owner).ref = to_word(p.tables.enter_block());
}

void compile_parameters(Parser& p, IdentIndex owner, int& data_offset) {
    if (p.at(LeftParen) && p.level() > main_level)
        compile_parameter_list(p, p.level(), data_offset);
    // Recorded before a result type or local names are read. Without parameters, lastparam is the
    // identifier entered just before them, which is how compile_actual_parameters finds that no
    // argument is due.
    p.block_of(owner).lastparam = to_word(p.tables.lastident());
    p.block_of(owner).paramsize = to_word(data_offset);
}

namespace {

// : <type name>
void compile_result_type(Parser& p, IdentEntry& function) {
    if (!p.expect(Colon, CompileError::ColonExpected))
        return;
    if (!p.at(Identifier))
        return p.skip_to(p.block_stop() + Semicolon, CompileError::IdentifierExpected);
    const IdentIndex index = p.take_identifier();
    if (index == no_identifier)
        return;
    const IdentEntry& result = p.identifier(index);
    constexpr TypeSet result_types = standard_types + TypeCode::Enumeration;
    // A function may return a standard type or an enumeration; arrays, records and the like are
    // refused. On an error the function keeps the type it had.
    if (p.require(result.object == ObjectKind::TypeId && result_types.contains(result.type), CompileError::Type))
        set_type(function, item_of(result));
}

// A routine that was announced repeats only its name. A process repeats its whole interface.
void resume_block(Parser& p, IdentIndex owner) {
    p.activation->data_offset = p.block_of(owner).framesize;
    if (p.identifier(owner).type == TypeCode::Process) {
        // The repeated parameters are compared with those already in the block and not entered a
        // second time.
        match_parameter_list(p, owner);
        p.expect(Semicolon, CompileError::SemicolonExpected);
        match_provided_entries(p);
    }
}

void compile_provides(Parser& p, IdentIndex owner) {
    // Marks the owner as announced, so that its next block takes the path through resume_block.
    p.identifier(owner).nrm = false;
    compile_entries(p);
    p.expect(End, CompileError::EndExpected);
}

void compile_forward(Parser& p, IdentIndex owner) {
    // Refuses "forward" for the program itself, and a second one for the same owner, whose nrm is
    // already cleared.
    p.require(p.level() > main_level && p.identifier(owner).nrm, CompileError::UnexpectedSymbol);
    p.identifier(owner).nrm = false;
}

// <entries> <declarations> begin <statements> end
void compile_body(Parser& p, IdentIndex owner) {
    compile_entries(p);
    // From here on the owner counts as having its body, so it no longer reads as an announcement
    // while its declarations and statements are compiled.
    p.identifier(owner).nrm = true;
    if (p.level() == main_level)
        enter_any(p);
    compile_declarations(p, p.activation->data_offset, nullptr);

    // Taken after the declarations, because nested routines generate their code there. If they
    // fill 0 to 39, this block starts at 40.
    p.identifier(owner).adr = to_word(p.code.code_count());
    // The unit bodies run before the program's own first statement, in the order in which they
    // were recorded.
    if (p.level() == main_level)
        for (const CodeIndex body : p.unit_bodies)
            p.code.gen1(Op::mexec, body);
    // The maps come after adr is taken, so a process executes them on starting, before its
    // statements.
    if (p.identifier(owner).type == TypeCode::Process)
        emit_entry_maps(p);
    compile_statement_part(p);
    p.expect(End, CompileError::EndExpected);
}

// "any" is what a channel of synchronous carries. It takes no cell, and stands at the start of the frame even where
// entries have been given cells before it.
void enter_any(Parser& p) {
    if (const auto any = p.enter_identifier(Name{"any"}, ObjectKind::Variable)) {
        IdentEntry& entry = p.identifier(*any);
        entry.type = TypeCode::Synch;
        entry.nrm = true;
        entry.adr = to_word(cell_counts::frame_header);
    }
}

} // namespace

// { <declaration> }, in any order. `guards` is given where guarded procedures belong.
void compile_declarations(Parser& p, int& data_offset, GuardChain* guards, SymbolSet closers) {
    for (;;) {
        // Skips to a symbol that can go on from here. If it opens no declaration, as with "begin",
        // the loop ends.
        p.check_symbol(block_start + closers, statement_start, CompileError::UnexpectedSymbol);
        if (!p.at(declaration_start))
            return;
        compile_declaration(p, data_offset, guards);
    }
}

void compile_declaration(Parser& p, int& data_offset, GuardChain* guards) {
    switch (p.cur_symbol()) {
    case Const: return compile_const_part(p);
    case Type: return compile_type_part(p);
    case Var: return compile_var_part(p, data_offset);
    case Monitor:
    case Resource: return compile_unit(p);
    case Process: return compile_process(p);
    case Guarded:
        // Outside a resource there is no chain. The word is then reported and passed over, and the
        // rest is compiled as an ordinary routine, so that its body is still checked.
        if (guards != nullptr)
            return compile_guarded_procedure(p, *guards);
        p.mark_error(CompileError::OnlyInResource);
        p.next_symbol();
        return compile_routine(p);
    default: return compile_routine(p);
    }
}

// Only the first announcement without a body is marked.
void check_forward_resolved(Parser& p) {
    for (const IdentIndex index : p.tables.chain(p.tables.innermost_block()))
        if (const auto error = missing_body(p.identifier(index)))
            return p.mark_error(*error);
}

// begin <statements>
void compile_statement_part(Parser& p) {
    // Checked before the next symbol is read, so that the mark stands at the end of the
    // declarations.
    check_forward_resolved(p);
    p.next_symbol();
    compile_statements(p, p.block_stop() + End);
}

} // namespace zelvan::compiler
