// The statements that serve a caller: accept and requeue.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

std::optional<IdentIndex> compile_accept_heading(Parser& p, SymbolSet follow, SymbolSet body_follow);
void compile_accept_body(Parser& p, SymbolSet follow, IdentIndex entry, int x);
IdentIndex compile_requeue_member(Parser& p, IdentIndex resource);

} // namespace

// <accept heading> <statement>
void compile_accept(Parser& p, SymbolSet follow) {
    const SymbolSet body_follow = follow + Semicolon + End;
    if (const auto entry = compile_accept_heading(p, follow, body_follow)) {
        const Tables::Scope parameters{p.tables, p.identifier(*entry).ref};
        compile_accept_body(p, body_follow, *entry, mapped_offset(p, *entry));
    }
}

// The same within a select, after a record that describes it. Gives the jump over the body.
std::optional<ForwardJump> compile_accept_alternative(Parser& p, SymbolSet follow) {
    const SymbolSet body_follow = follow + Semicolon + End + Else;
    const auto entry = compile_accept_heading(p, follow, body_follow);
    if (!entry)
        return std::nullopt;
    // An accept that nests too deeply stops the compile before its record is begun.
    const Tables::Scope parameters{p.tables, p.identifier(*entry).ref};
    load_frame_address(p, p.identifier(*entry));
    emit_empty_cell(p);
    emit_kind_and_count(p, *entry, AlternativeKind::Accept, p.block_of(*entry).paramsize);
    const ForwardJump past_body = finish_record(p);
    compile_accept_body(p, body_follow, *entry, 0);
    return past_body;
}

namespace {

// accept <entry name> [ <parameters> ] do
// Where the name is no entry's, this checks the body as well, and gives nothing.
std::optional<IdentIndex> compile_accept_heading(Parser& p, SymbolSet follow, SymbolSet body_follow) {
    p.require(p.in_process && p.activation->level == unit_level, CompileError::AcceptInSubprogram);
    p.next_symbol();
    if (!p.at(Identifier)) {
        p.skip_to(follow, CompileError::IdentifierExpected);
        return std::nullopt;
    }
    const IdentIndex entry = p.tables.search_levels(p.scanner.cur_ident());
    p.next_symbol();
    if (p.identifier(entry).type != TypeCode::Entry) {
        p.skip_to(follow + Do, entry == no_identifier ? CompileError::Undeclared : CompileError::Type);
        p.expect(Do, CompileError::DoExpected);
        compile_statement(p, body_follow);
        return std::nullopt;
    }

    // An entry has one set of parameter cells. Its aux is set while an accept is using them.
    p.require(p.identifier(entry).aux == 0, CompileError::NestedAccept);
    p.identifier(entry).aux = 1;
    match_parameter_list(p, entry);
    p.expect(Do, CompileError::DoExpected);
    return entry;
}

// Expects the entry's parameters to be in scope.
void compile_accept_body(Parser& p, SymbolSet follow, IdentIndex entry, int x) {
    load_frame_address(p, p.identifier(entry));
    p.code.gen2(Op::acpt1, x, p.block_of(entry).paramsize);
    compile_statement(p, follow);
    load_frame_address(p, p.identifier(entry));
    p.code.gen2(Op::acpt2, x, p.block_of(entry).paramsize);
    p.identifier(entry).aux = 0;
}

} // namespace

// requeue [ <resource> . ] <guarded procedure> [ <arguments> ]
void compile_requeue(Parser& p) {
    p.require(p.unit_state.in_guarded_procedure && p.level() == unit_level + 1, CompileError::OnlyInGuardedProcedure);
    p.next_symbol();
    if (!p.at_identifier())
        return;
    const IdentIndex named = p.locate_identifier();
    if (named == no_identifier)
        return;
    const bool qualified = p.identifier(named).object == ObjectKind::Variable;
    const IdentIndex target = qualified ? compile_requeue_member(p, named) : named;
    if (!p.require(guarded_kinds.contains(p.identifier(target).object), CompileError::RequeueDestination))
        return;
    p.next_symbol();

    if (qualified && named != p.unit_state.current_unit) {
        p.code.gen1(Op::prcnd, p.identifier(p.unit_state.current_unit).aux);
        emit_unit_entry(p, named);
        compile_call(p, target);
        emit_resource_exit(p, named, true);
    } else {
        compile_call(p, target);
    }
    p.code.gen0(Op::rproc);
}

namespace {

// <resource> . <name>, up to the name
IdentIndex compile_requeue_member(Parser& p, IdentIndex resource) {
    if (!p.require(p.identifier(resource).type == TypeCode::Resource, CompileError::Type))
        return no_identifier;
    p.next_symbol();
    p.expect(Period, CompileError::PeriodExpected);
    if (!p.at_identifier())
        return no_identifier;
    const IdentIndex member = p.tables.search_chain(p.scanner.cur_ident(), p.identifier(resource).ref);
    p.require(member != no_identifier, CompileError::Undeclared);
    return member;
}

} // namespace

} // namespace zelvan::compiler
