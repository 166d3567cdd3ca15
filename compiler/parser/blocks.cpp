// The program, and the blocks of the program, its routines and its processes.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

// program <name>
Name Parser::compile_heading() {
    next_symbol();
    tables_.empty_identifiers();
    Name progname;
    if (expect(Program, Error::ProgramExpected) && at_identifier()) {
        progname = scanner_.cur_ident();
        next_symbol();
    }
    return progname;
}

// <block> .
void Parser::compile_main_block() {
    tables_.enter_predeclared();
    compile_block(block_start + statement_start, ObjectKind::Procedure, tables_.mainident());
    require(at(Period), Error::PeriodExpected);
    code_.gen0(Op::stopx);
}

// [ <parameters> ] [ : <result type> ] ( provides <entries> end | ; forward | ; <body> )
void Parser::compile_block(SymbolSet stop, ObjectKind kind, IdentIndex owner) {
    Activation activation{stop, level() + 1};
    const Scoped active{activation_, &activation};
    const bool announced = !identifier(owner).nrm;
    const Tables::Scope scope{tables_, announced ? identifier(owner).ref : open_block(owner, Colon + Provides)};

    if (announced) {
        resume_block(owner);
    } else {
        compile_parameters(owner, activation.data_offset);
        if (kind == ObjectKind::Function)
            compile_result_type(identifier(owner));
    }

    if (consume(Provides)) {
        compile_provides(owner);
    } else {
        consume(Semicolon);
        if (consume(Forward))
            compile_forward(owner);
        else
            compile_body(owner);
    }
    block_of(owner).framesize = to_word(activation.data_offset);
    check_symbol(stop + Period, {}, Error::UnexpectedSymbol);
}

BlockIndex Parser::open_block(IdentIndex owner, SymbolSet heading_start) {
    capacity::levels.require_room(level());
    check_symbol(heading_start + LeftParen + Semicolon, block_stop(), Error::UnexpectedSymbol);
    return identifier(owner).ref = to_word(tables_.enter_block());
}

void Parser::compile_parameters(IdentIndex owner, int& data_offset) {
    if (at(LeftParen) && level() > main_level)
        compile_parameter_list(*this, level(), data_offset);
    block_of(owner).lastparam = to_word(tables_.lastident());
    block_of(owner).paramsize = to_word(data_offset);
}

// : <type name>
void Parser::compile_result_type(IdentEntry& function) {
    if (!expect(Colon, Error::ColonExpected))
        return;
    if (!at(Identifier))
        return skip_to(block_stop() + Semicolon, Error::IdentifierExpected);
    const IdentIndex index = take_identifier();
    if (index == no_identifier)
        return;
    const IdentEntry& result = identifier(index);
    constexpr TypeSet result_types = standard_types + TypeCode::Enumeration;
    if (require(result.object == ObjectKind::TypeId && result_types.contains(result.type), Error::Type))
        set_type(function, item_of(result));
}

// A routine that was announced repeats only its name. A process repeats its whole interface.
void Parser::resume_block(IdentIndex owner) {
    activation_->data_offset = block_of(owner).framesize;
    if (identifier(owner).type == TypeCode::Process) {
        match_parameter_list(*this, owner);
        expect(Semicolon, Error::SemicolonExpected);
        match_provided_entries(*this);
    }
}

void Parser::compile_provides(IdentIndex owner) {
    identifier(owner).nrm = false;
    compile_entries(*this);
    expect(End, Error::EndExpected);
}

void Parser::compile_forward(IdentIndex owner) {
    require(level() > main_level && identifier(owner).nrm, Error::UnexpectedSymbol);
    identifier(owner).nrm = false;
}

// <entries> <declarations> begin <statements> end
void Parser::compile_body(IdentIndex owner) {
    compile_entries(*this);
    identifier(owner).nrm = true;
    if (level() == main_level)
        enter_any();
    compile_declarations(activation_->data_offset, nullptr);

    identifier(owner).adr = to_word(code_.code_count());
    if (level() == main_level)
        for (const CodeIndex body : unit_bodies_)
            code_.gen1(Op::mexec, body);
    if (identifier(owner).type == TypeCode::Process)
        emit_entry_maps(*this);
    compile_statement_part();
    expect(End, Error::EndExpected);
}

// "any" is what a channel of synchronous carries. It takes no cell, and stands at the start of the frame even where
// entries have been given cells before it.
void Parser::enter_any() {
    if (const auto any = enter_identifier(Name{"any"}, ObjectKind::Variable)) {
        IdentEntry& entry = identifier(*any);
        entry.type = TypeCode::Synch;
        entry.nrm = true;
        entry.adr = to_word(cell_counts::frame_header);
    }
}

// { <declaration> }, in any order. `guards` is given where guarded procedures belong.
void Parser::compile_declarations(int& data_offset, GuardChain* guards, SymbolSet closers) {
    for (;;) {
        check_symbol(block_start + closers, statement_start, Error::UnexpectedSymbol);
        if (!at(declaration_start))
            return;
        compile_declaration(data_offset, guards);
    }
}

void Parser::compile_declaration(int& data_offset, GuardChain* guards) {
    switch (cur_symbol()) {
    case Const: return compile_const_part(*this);
    case Type: return compile_type_part(*this);
    case Var: return compile_var_part(*this, data_offset);
    case Monitor:
    case Resource: return compile_unit(*this);
    case Process: return compile_process(*this);
    case Guarded:
        if (guards != nullptr)
            return compile_guarded_procedure(*this, *guards);
        mark_error(Error::OnlyInResource);
        next_symbol();
        return compile_routine(*this);
    default: return compile_routine(*this);
    }
}

// Only the first announcement without a body is marked.
void Parser::check_forward_resolved() {
    for (const IdentIndex index : tables_.chain(tables_.innermost_block()))
        if (const auto error = missing_body(identifier(index)))
            return mark_error(*error);
}

// begin <statements>
void Parser::compile_statement_part() {
    check_forward_resolved();
    next_symbol();
    compile_statements(*this, block_stop() + End);
}

} // namespace zelvan::compiler
