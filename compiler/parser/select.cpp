// Channel operations, and select with its alternatives.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

struct SelectStatement {
    bool terminate_seen = false;
    bool timeout_seen = false;
    std::vector<ForwardJump> exit_table;
};

struct Replicator {
    const IdentEntry& variable;
    TypeCode type;
    CodeIndex test;
    ForwardJump exit;
};

std::optional<Item> compile_destination(Parser& p, SymbolSet follow);
std::optional<IdentIndex> locate_channel_operand(Parser& p);
void compile_alternative(Parser& p, SymbolSet follow, SelectStatement& select);
ForwardJump compile_when_guard(Parser& p, SymbolSet follow);
std::optional<ForwardJump> compile_event(Parser& p, SymbolSet follow, SelectStatement& select,
                                         const Replicator* replicator);
void compile_channel_alternative(Parser& p, SymbolSet follow);
void compile_timeout(Parser& p, SymbolSet follow, SelectStatement& select);
void compile_terminate(Parser& p, SelectStatement& select);
void emit_record_cell(Parser& p, RecordCell cell, int value);
ForwardJump finish_record(Parser& p, const Replicator* replicator);
Replicator compile_replicate_head(Parser& p, SymbolSet follow);
void compile_replicate_tail(Parser& p, const Replicator& replicator);

} // namespace

// ! <expression> | ? <variable>, with the address of the channel on the stack
void compile_channel_operation(Parser& p, SymbolSet follow, IdentIndex channel, int ref, ChannelUse use) {
    if (!p.at(Send + Receive))
        return p.skip_to(Semicolon, CompileError::UnexpectedSymbol);
    const bool sends = p.take_symbol() == Send;
    const std::optional<Item> operand = sends ? compile_expression(p, follow + Else) : compile_destination(p, follow);
    const auto [element, size] = p.tables.channel_element(ref);
    if (!operand || !p.require(*operand == element, CompileError::Type))
        return;

    if (use == ChannelUse::Alternative) {
        const AlternativeKind write =
            simple_types.contains(element.type) ? AlternativeKind::WriteValue : AlternativeKind::WriteBlock;
        emit_kind_and_count(p, channel, sends ? write : AlternativeKind::Read, size);
    } else if (sends) {
        p.code.gen_typed2(Op::chnwr, mapped_offset(p, channel), size, element.type);
    } else {
        p.code.gen2(Op::chnrd, mapped_offset(p, channel), size);
    }
}

namespace {

std::optional<Item> compile_destination(Parser& p, SymbolSet follow) {
    constexpr SymbolSet ends{Or, Semicolon, End};
    if (!p.at(Identifier)) {
        p.skip_to(ends, CompileError::IdentifierExpected);
        return std::nullopt;
    }
    const auto variable = locate_channel_operand(p);
    if (!variable)
        return std::nullopt;
    load_address(p, p.identifier(*variable));
    p.next_symbol();
    return compile_selector(p, follow + ends, item_of(p.identifier(*variable)));
}

// Where the current identifier is no variable, gives up on the statement.
std::optional<IdentIndex> locate_channel_operand(Parser& p) {
    const IdentIndex index = p.locate_identifier();
    if (index != no_identifier && is_variable(p.identifier(index)))
        return index;
    p.skip_to(Semicolon, index == no_identifier ? CompileError::Undeclared : CompileError::VariableExpected);
    return std::nullopt;
}

} // namespace

// What is added to the operands of a mapped channel or entry. It shows only in the listing.
int mapped_offset(Parser& p, IdentIndex index) {
    constexpr int mapped = 4;
    return p.identifier(index).object == ObjectKind::Address ? mapped : 0;
}

// [ pri ] select <alternative> { or <alternative> } [ else <statements> ] end
// Each open alternative pushes a record above a sentinel. Then sel0 chooses among them and jumps to a body.
void compile_select(Parser& p, SymbolSet follow) {
    const bool by_priority = p.consume(Pri);
    p.expect(Select, CompileError::SelectExpected);
    emit_record_cell(p, RecordCell::Sentinel, 0);
    SelectStatement select;
    do
        compile_alternative(p, follow, select);
    while (p.consume(Or));

    const SelectMode without_terminate = p.at(Else) ? SelectMode::Else : SelectMode::Plain;
    const SelectMode mode = select.terminate_seen ? SelectMode::Terminate : without_terminate;
    p.code.gen2(Op::sel0, by_priority ? 1 : 0, static_cast<int>(mode));
    if (p.at(Else)) {
        p.require(!select.terminate_seen && !select.timeout_seen, CompileError::ExclusiveAlternatives);
        p.next_symbol();
        compile_statement(p, follow + Semicolon + Identifier + End);
        compile_further_statements(p, statement_start + Identifier, follow + Identifier + End);
    }
    p.expect(End, CompileError::EndExpected);
    for (const ForwardJump exit : select.exit_table)
        p.code.land(exit);
}

namespace {

// [ <replicate head> ] [ when <guard> => ] ( <event> { ; <statement> } | terminate )
void compile_alternative(Parser& p, SymbolSet follow, SelectStatement& select) {
    const auto replicator = p.at(For) ? std::optional{compile_replicate_head(p, follow)} : std::nullopt;
    const auto when_closed = p.at(When) ? std::optional{compile_when_guard(p, follow)} : std::nullopt;
    if (!p.require(!p.at(For), CompileError::UnexpectedSymbol))
        compile_replicate_head(p, follow);

    if (p.at(Terminate)) {
        p.require(!replicator && !when_closed, CompileError::UnexpectedSymbol);
        return compile_terminate(p, select);
    }
    if (!p.at({Identifier, Accept, Timeout}))
        return p.skip_to(Semicolon, CompileError::UnexpectedSymbol);

    const std::optional<ForwardJump> past_body = compile_event(p, follow, select, replicator ? &*replicator : nullptr);
    if (replicator)
        p.code.gen_typed2(Op::rep1c, replicator->variable.lev, replicator->variable.adr, replicator->type);
    compile_further_statements(p, statement_start + Identifier, follow + Or + End + Else);
    capacity::alternatives.require_room(std::ssize(select.exit_table));
    select.exit_table.push_back(p.code.jump(Op::jmpuc));

    for (const std::optional<ForwardJump>& to_next : {when_closed, past_body})
        if (to_next)
            p.code.land(*to_next);
    if (replicator)
        compile_replicate_tail(p, *replicator);
}

// when <expression> =>
ForwardJump compile_when_guard(Parser& p, SymbolSet follow) {
    p.next_symbol();
    compile_expression_of(p, TypeCode::Boolean, follow + Becomes + Arrow);
    p.expect(Arrow, CompileError::UnexpectedSymbol);
    return p.code.jump(Op::jmpiz);
}

// <channel alternative> | <accept> | <timeout>; pushes its record, and gives the jump over the body that follows
std::optional<ForwardJump> compile_event(Parser& p, SymbolSet follow, SelectStatement& select,
                                         const Replicator* replicator) {
    if (p.at(Identifier)) {
        compile_channel_alternative(p, follow);
        return finish_record(p, replicator);
    }
    p.require(replicator == nullptr, CompileError::UnexpectedSymbol);
    if (p.at(Accept))
        return compile_accept_alternative(p, follow);
    compile_timeout(p, follow, select);
    return finish_record(p);
}

// <variable> <channel operation>
void compile_channel_alternative(Parser& p, SymbolSet follow) {
    const auto channel = locate_channel_operand(p);
    if (!channel)
        return;
    p.next_symbol();
    load_frame_address(p, p.identifier(*channel));
    const Item item = compile_selector(p, follow + after_target, item_of(p.identifier(*channel)));
    if (item.is(TypeCode::Channel))
        compile_channel_operation(p, follow, *channel, item.ref, ChannelUse::Alternative);
    else
        p.skip_to(Semicolon, CompileError::Type);
}

// timeout <expression>
void compile_timeout(Parser& p, SymbolSet follow, SelectStatement& select) {
    p.require(!select.terminate_seen, CompileError::ExclusiveAlternatives);
    select.timeout_seen = true;
    p.next_symbol();
    emit_empty_cell(p); // no object
    emit_empty_cell(p); // no data
    emit_empty_cell(p); // no kind
    compile_expression_of(p, TypeCode::Integer, follow + Or + Semicolon + End + Else);
}

// terminate [ ; ]
void compile_terminate(Parser& p, SelectStatement& select) {
    p.require(!select.timeout_seen, CompileError::ExclusiveAlternatives);
    select.terminate_seen = true;
    p.next_symbol();
    p.consume(Semicolon);
    p.check_symbol({Or, End, Else}, {}, CompileError::UnexpectedSymbol);
}

void emit_record_cell(Parser& p, RecordCell cell, int value) {
    p.code.gen2(Op::sel1, static_cast<int>(cell), value);
}

} // namespace

void emit_empty_cell(Parser& p) {
    p.code.gen_typed1(Op::ldcon, 0, TypeCode::Integer);
}

void emit_kind_and_count(Parser& p, IdentIndex object, AlternativeKind kind, int count) {
    emit_record_cell(p, RecordCell::Kind, static_cast<int>(kind) + mapped_offset(p, object));
    emit_record_cell(p, RecordCell::Count, count);
}

ForwardJump finish_record(Parser& p) {
    return finish_record(p, nullptr);
}

namespace {

// The last two cells of a record: where the body begins, and for which value of the replicator.
ForwardJump finish_record(Parser& p, const Replicator* replicator) {
    const ForwardJump resume{p.code.code_count()};
    emit_record_cell(p, RecordCell::Resume, 0);
    if (replicator != nullptr)
        p.code.gen_typed2(Op::ldval, replicator->variable.lev, replicator->variable.adr, replicator->type);
    else
        emit_empty_cell(p);
    const ForwardJump past_body = p.code.jump(Op::jmpuc);
    p.code.land(resume);
    return past_body;
}

// <loop start> to <expression> replicate
Replicator compile_replicate_head(Parser& p, SymbolSet follow) {
    const auto [index, control] = compile_loop_start(p, follow);
    const IdentEntry& variable = p.identifier(index);
    p.code.gen_typed0(Op::store, control.type);
    const CodeIndex test = p.code.code_count();
    p.code.gen_typed2(Op::ldval, variable.lev, variable.adr, control.type);
    p.expect(To, CompileError::ToExpected);
    compile_loop_bound(p, follow + Do + When + Replicate, control);
    p.code.gen_typed0(Op::relle, control.type);
    const ForwardJump exit = p.code.jump(Op::jmpiz);
    p.expect(Replicate, CompileError::ReplicateExpected);
    return {variable, control.type, test, exit};
}

void compile_replicate_tail(Parser& p, const Replicator& replicator) {
    p.code.gen2(Op::ldadr, replicator.variable.lev, replicator.variable.adr);
    p.code.gen_typed1(Op::rep2c, replicator.test, replicator.type);
    p.code.land(replicator.exit);
}

} // namespace

} // namespace zelvan::compiler
