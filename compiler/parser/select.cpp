// Channel operations, and select with its alternatives.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

struct Parser::SelectStatement {
    bool terminate_seen = false;
    bool timeout_seen = false;
    std::vector<ForwardJump> exit_table;
};

struct Parser::Replicator {
    const IdentEntry& variable;
    TypeCode type;
    CodeIndex test;
    ForwardJump exit;
};

// ! <expression> | ? <variable>, with the address of the channel on the stack
void Parser::compile_channel_operation(SymbolSet follow, IdentIndex channel, int ref, ChannelUse use) {
    if (!at(Send + Receive))
        return skip_to(Semicolon, Error::UnexpectedSymbol);
    const bool sends = take_symbol() == Send;
    const std::optional<Item> operand = sends ? compile_expression(*this, follow + Else) : compile_destination(follow);
    const auto [element, size] = tables_.channel_element(ref);
    if (!operand || !require(*operand == element, Error::Type))
        return;

    if (use == ChannelUse::Alternative) {
        const AlternativeKind write =
            simple_types.contains(element.type) ? AlternativeKind::WriteValue : AlternativeKind::WriteBlock;
        emit_kind_and_count(channel, sends ? write : AlternativeKind::Read, size);
    } else if (sends) {
        code_.gen_typed2(Op::chnwr, mapped_offset(channel), size, element.type);
    } else {
        code_.gen2(Op::chnrd, mapped_offset(channel), size);
    }
}

std::optional<Item> Parser::compile_destination(SymbolSet follow) {
    constexpr SymbolSet ends{Or, Semicolon, End};
    if (!at(Identifier)) {
        skip_to(ends, Error::IdentifierExpected);
        return std::nullopt;
    }
    const auto variable = locate_channel_operand();
    if (!variable)
        return std::nullopt;
    load_address(*this, identifier(*variable));
    next_symbol();
    return compile_selector(*this, follow + ends, item_of(identifier(*variable)));
}

// Where the current identifier is no variable, gives up on the statement.
std::optional<IdentIndex> Parser::locate_channel_operand() {
    const IdentIndex index = locate_identifier();
    if (index != no_identifier && is_variable(identifier(index)))
        return index;
    skip_to(Semicolon, index == no_identifier ? Error::Undeclared : Error::VariableExpected);
    return std::nullopt;
}

// What is added to the operands of a mapped channel or entry. It shows only in the listing.
int Parser::mapped_offset(IdentIndex index) {
    constexpr int mapped = 4;
    return identifier(index).object == ObjectKind::Address ? mapped : 0;
}

// [ pri ] select <alternative> { or <alternative> } [ else <statements> ] end
// Each open alternative pushes a record above a sentinel. Then sel0 chooses among them and jumps to a body.
void Parser::compile_select(SymbolSet follow) {
    const bool by_priority = consume(Pri);
    expect(Select, Error::SelectExpected);
    emit_record_cell(RecordCell::Sentinel, 0);
    SelectStatement select;
    do
        compile_alternative(follow, select);
    while (consume(Or));

    const SelectMode without_terminate = at(Else) ? SelectMode::Else : SelectMode::Plain;
    const SelectMode mode = select.terminate_seen ? SelectMode::Terminate : without_terminate;
    code_.gen2(Op::sel0, by_priority ? 1 : 0, static_cast<int>(mode));
    if (at(Else)) {
        require(!select.terminate_seen && !select.timeout_seen, Error::ExclusiveAlternatives);
        next_symbol();
        compile_statement(follow + Semicolon + Identifier + End);
        compile_further_statements(statement_start + Identifier, follow + Identifier + End);
    }
    expect(End, Error::EndExpected);
    for (const ForwardJump exit : select.exit_table)
        code_.land(exit);
}

// [ <replicate head> ] [ when <guard> => ] ( <event> { ; <statement> } | terminate )
void Parser::compile_alternative(SymbolSet follow, SelectStatement& select) {
    const auto replicator = at(For) ? std::optional{compile_replicate_head(follow)} : std::nullopt;
    const auto when_closed = at(When) ? std::optional{compile_when_guard(follow)} : std::nullopt;
    if (!require(!at(For), Error::UnexpectedSymbol))
        compile_replicate_head(follow);

    if (at(Terminate)) {
        require(!replicator && !when_closed, Error::UnexpectedSymbol);
        return compile_terminate(select);
    }
    if (!at({Identifier, Accept, Timeout}))
        return skip_to(Semicolon, Error::UnexpectedSymbol);

    const std::optional<ForwardJump> past_body = compile_event(follow, select, replicator ? &*replicator : nullptr);
    if (replicator)
        code_.gen_typed2(Op::rep1c, replicator->variable.lev, replicator->variable.adr, replicator->type);
    compile_further_statements(statement_start + Identifier, follow + Or + End + Else);
    capacity::alternatives.require_room(std::ssize(select.exit_table));
    select.exit_table.push_back(code_.jump(Op::jmpuc));

    for (const std::optional<ForwardJump>& to_next : {when_closed, past_body})
        if (to_next)
            code_.land(*to_next);
    if (replicator)
        compile_replicate_tail(*replicator);
}

// when <expression> =>
ForwardJump Parser::compile_when_guard(SymbolSet follow) {
    next_symbol();
    compile_expression_of(*this, TypeCode::Boolean, follow + Becomes + Arrow);
    expect(Arrow, Error::UnexpectedSymbol);
    return code_.jump(Op::jmpiz);
}

// <channel alternative> | <accept> | <timeout>; pushes its record, and gives the jump over the body that follows
std::optional<ForwardJump> Parser::compile_event(SymbolSet follow, SelectStatement& select,
                                                 const Replicator* replicator) {
    if (at(Identifier)) {
        compile_channel_alternative(follow);
        return finish_record(replicator);
    }
    require(replicator == nullptr, Error::UnexpectedSymbol);
    if (at(Accept))
        return compile_accept_alternative(follow);
    compile_timeout(follow, select);
    return finish_record();
}

// <variable> <channel operation>
void Parser::compile_channel_alternative(SymbolSet follow) {
    const auto channel = locate_channel_operand();
    if (!channel)
        return;
    next_symbol();
    load_frame_address(*this, identifier(*channel));
    const Item item = compile_selector(*this, follow + after_target, item_of(identifier(*channel)));
    if (item.is(TypeCode::Channel))
        compile_channel_operation(follow, *channel, item.ref, ChannelUse::Alternative);
    else
        skip_to(Semicolon, Error::Type);
}

// timeout <expression>
void Parser::compile_timeout(SymbolSet follow, SelectStatement& select) {
    require(!select.terminate_seen, Error::ExclusiveAlternatives);
    select.timeout_seen = true;
    next_symbol();
    emit_empty_cell(); // no object
    emit_empty_cell(); // no data
    emit_empty_cell(); // no kind
    compile_expression_of(*this, TypeCode::Integer, follow + Or + Semicolon + End + Else);
}

// terminate [ ; ]
void Parser::compile_terminate(SelectStatement& select) {
    require(!select.timeout_seen, Error::ExclusiveAlternatives);
    select.terminate_seen = true;
    next_symbol();
    consume(Semicolon);
    check_symbol({Or, End, Else}, {}, Error::UnexpectedSymbol);
}

void Parser::emit_record_cell(RecordCell cell, int value) {
    code_.gen2(Op::sel1, static_cast<int>(cell), value);
}

void Parser::emit_empty_cell() {
    code_.gen_typed1(Op::ldcon, 0, TypeCode::Integer);
}

void Parser::emit_kind_and_count(IdentIndex object, AlternativeKind kind, int count) {
    emit_record_cell(RecordCell::Kind, static_cast<int>(kind) + mapped_offset(object));
    emit_record_cell(RecordCell::Count, count);
}

// The last two cells of a record: where the body begins, and for which value of the replicator.
ForwardJump Parser::finish_record(const Replicator* replicator) {
    const ForwardJump resume{code_.code_count()};
    emit_record_cell(RecordCell::Resume, 0);
    if (replicator != nullptr)
        code_.gen_typed2(Op::ldval, replicator->variable.lev, replicator->variable.adr, replicator->type);
    else
        emit_empty_cell();
    const ForwardJump past_body = code_.jump(Op::jmpuc);
    code_.land(resume);
    return past_body;
}

// <loop start> to <expression> replicate
Parser::Replicator Parser::compile_replicate_head(SymbolSet follow) {
    const auto [index, control] = compile_loop_start(follow);
    const IdentEntry& variable = identifier(index);
    code_.gen_typed0(Op::store, control.type);
    const CodeIndex test = code_.code_count();
    code_.gen_typed2(Op::ldval, variable.lev, variable.adr, control.type);
    expect(To, Error::ToExpected);
    compile_loop_bound(follow + Do + When + Replicate, control);
    code_.gen_typed0(Op::relle, control.type);
    const ForwardJump exit = code_.jump(Op::jmpiz);
    expect(Replicate, Error::ReplicateExpected);
    return {variable, control.type, test, exit};
}

void Parser::compile_replicate_tail(const Replicator& replicator) {
    code_.gen2(Op::ldadr, replicator.variable.lev, replicator.variable.adr);
    code_.gen_typed1(Op::rep2c, replicator.test, replicator.type);
    code_.land(replicator.exit);
}

} // namespace zelvan::compiler
