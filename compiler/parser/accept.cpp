// The statements that serve a caller: accept and requeue.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

// <accept heading> <statement>
void Parser::compile_accept(SymbolSet follow) {
    const SymbolSet body_follow = follow + Semicolon + End;
    if (const auto entry = compile_accept_heading(follow, body_follow)) {
        const Tables::Scope parameters{tables_, identifier(*entry).ref};
        compile_accept_body(body_follow, *entry, mapped_offset(*this, *entry));
    }
}

// The same within a select, after a record that describes it. Gives the jump over the body.
std::optional<ForwardJump> Parser::compile_accept_alternative(SymbolSet follow) {
    const SymbolSet body_follow = follow + Semicolon + End + Else;
    const auto entry = compile_accept_heading(follow, body_follow);
    if (!entry)
        return std::nullopt;
    // An accept that nests too deeply stops the compile before its record is begun.
    const Tables::Scope parameters{tables_, identifier(*entry).ref};
    load_frame_address(*this, identifier(*entry));
    emit_empty_cell(*this);
    emit_kind_and_count(*this, *entry, AlternativeKind::Accept, block_of(*entry).paramsize);
    const ForwardJump past_body = finish_record(*this);
    compile_accept_body(body_follow, *entry, 0);
    return past_body;
}

// accept <entry name> [ <parameters> ] do
// Where the name is no entry's, this checks the body as well, and gives nothing.
std::optional<IdentIndex> Parser::compile_accept_heading(SymbolSet follow, SymbolSet body_follow) {
    require(in_process_ && activation_->level == unit_level, Error::AcceptInSubprogram);
    next_symbol();
    if (!at(Identifier)) {
        skip_to(follow, Error::IdentifierExpected);
        return std::nullopt;
    }
    const IdentIndex entry = tables_.search_levels(scanner_.cur_ident());
    next_symbol();
    if (identifier(entry).type != TypeCode::Entry) {
        skip_to(follow + Do, entry == no_identifier ? Error::Undeclared : Error::Type);
        expect(Do, Error::DoExpected);
        compile_statement(*this, body_follow);
        return std::nullopt;
    }

    // An entry has one set of parameter cells. Its aux is set while an accept is using them.
    require(identifier(entry).aux == 0, Error::NestedAccept);
    identifier(entry).aux = 1;
    match_parameter_list(entry);
    expect(Do, Error::DoExpected);
    return entry;
}

// Expects the entry's parameters to be in scope.
void Parser::compile_accept_body(SymbolSet follow, IdentIndex entry, int x) {
    load_frame_address(*this, identifier(entry));
    code_.gen2(Op::acpt1, x, block_of(entry).paramsize);
    compile_statement(*this, follow);
    load_frame_address(*this, identifier(entry));
    code_.gen2(Op::acpt2, x, block_of(entry).paramsize);
    identifier(entry).aux = 0;
}

// requeue [ <resource> . ] <guarded procedure> [ <arguments> ]
void Parser::compile_requeue() {
    require(unit_.in_guarded_procedure && level() == unit_level + 1, Error::OnlyInGuardedProcedure);
    next_symbol();
    if (!at_identifier())
        return;
    const IdentIndex named = locate_identifier();
    if (named == no_identifier)
        return;
    const bool qualified = identifier(named).object == ObjectKind::Variable;
    const IdentIndex target = qualified ? compile_requeue_member(named) : named;
    if (!require(guarded_kinds.contains(identifier(target).object), Error::RequeueDestination))
        return;
    next_symbol();

    if (qualified && named != unit_.current_unit) {
        code_.gen1(Op::prcnd, identifier(unit_.current_unit).aux);
        emit_unit_entry(named);
        compile_call(target);
        emit_resource_exit(named, true);
    } else {
        compile_call(target);
    }
    code_.gen0(Op::rproc);
}

// <resource> . <name>, up to the name
IdentIndex Parser::compile_requeue_member(IdentIndex resource) {
    if (!require(identifier(resource).type == TypeCode::Resource, Error::Type))
        return no_identifier;
    next_symbol();
    expect(Period, Error::PeriodExpected);
    if (!at_identifier())
        return no_identifier;
    const IdentIndex member = tables_.search_chain(scanner_.cur_ident(), identifier(resource).ref);
    require(member != no_identifier, Error::Undeclared);
    return member;
}

} // namespace zelvan::compiler
