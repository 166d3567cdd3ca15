// The statements that Pascal has too, and cobegin.
#include "compiler/parser/parser.h"

#include <algorithm>

namespace zelvan::compiler {

using enum Symbol;

struct Parser::CaseStatement {
    struct Label {
        int value;
        CodeIndex arm;
    };

    Item selector;
    std::vector<Label> case_table = {};
    std::vector<ForwardJump> exit_table = {};
};

void Parser::compile_statement(SymbolSet follow) {
    const auto nested = nest();
    switch (cur_symbol()) {
    case Identifier: compile_identifier_statement(follow); break;
    case Begin:
        if (scanner_.cur_ident() == Name{"cobegin"})
            compile_cobegin(follow);
        else
            compile_compound(follow);
        break;
    case If: compile_if(follow); break;
    case Case: compile_case(follow); break;
    case Repeat: compile_repeat(follow); break;
    case While: compile_while(follow); break;
    case For: compile_for(follow); break;
    case Select:
    case Pri: compile_select(follow); break;
    case Null: next_symbol(); break;
    case Requeue: compile_requeue(); break;
    case Accept: compile_accept(follow); break;
    default: break; // the empty statement
    }
    check_symbol(follow, {}, Error::SemicolonExpected);
}

// <statement> { ; <statement> }
void Parser::compile_statements(SymbolSet follow) {
    compile_statement(follow + Semicolon);
    compile_further_statements(statement_start, follow);
}

// { ; <statement> }; at one of `starters`, the semicolon is taken to be missing
void Parser::compile_further_statements(SymbolSet starters, SymbolSet follow) {
    while (at(starters + Semicolon)) {
        expect(Semicolon, Error::SemicolonExpected);
        compile_statement(follow + Semicolon);
    }
}

void Parser::compile_identifier_statement(SymbolSet follow) {
    const IdentIndex index = take_identifier();
    if (index == no_identifier)
        return;
    const IdentEntry& entry = identifier(index);
    switch (entry.object) {
    case ObjectKind::Constant: return mark_error(Error::UnexpectedSymbol);
    case ObjectKind::TypeId:
        return mark_error(entry.type == TypeCode::Process ? Error::VariableExpected : Error::UnexpectedSymbol);
    case ObjectKind::Variable:
    case ObjectKind::Address: return compile_variable_statement(follow, index);
    case ObjectKind::Function:
        if (require(entry.ref == tables_.innermost_block(), Error::Type)) {
            code_.gen2(Op::ldadr, entry.lev + 1, 0); // the result is the first cell of the function's own frame
            compile_assignment(follow, index);
        }
        return;
    case ObjectKind::Procedure:
    case ObjectKind::Monproc:
    case ObjectKind::Grdproc:
    case ObjectKind::Xgrdproc:
        if (entry.lev == 0)
            return compile_standard_procedure(*this, follow, static_cast<StandardProcedure>(entry.adr));
        check_call_statement(entry);
        return compile_call(index);
    }
}

void Parser::compile_variable_statement(SymbolSet follow, IdentIndex variable) {
    const Item item = item_of(identifier(variable));
    if (item.is(TypeCode::Monvar) || item.is(TypeCode::Resource))
        return compile_monitor_call(variable);
    if (tables_.contains_kind(TypeCode::Process, item))
        return cobegin_seen_ ? compile_process_start(follow, variable) : compile_entry_call(follow, variable);
    load_address(*this, identifier(variable), TypeCode::Channel);
    compile_assignment(follow, variable);
}

// <selectors> ( := <expression> | <channel operation> ), with the address of the variable on the stack
void Parser::compile_assignment(SymbolSet follow, IdentIndex variable) {
    const Item target = compile_selector(*this, follow + after_target, item_of(identifier(variable)));
    if (target.is(TypeCode::Channel))
        return compile_channel_operation(follow, variable, target.ref, ChannelUse::Statement);
    require(!tables_.contains_kind(synchronising_types + TypeCode::Entry, target), Error::AssignmentNotPermitted);
    expect(Becomes, Error::BecomesExpected);
    emit_store(target, compile_expression(*this, follow));
}

void Parser::emit_store(Item target, Item value) {
    if (target.is(TypeCode::Real))
        widen(*this, value, 0);
    if (target.type != value.type) {
        require(value.failed(), Error::Type);
    } else if (simple_types.contains(target.type)) {
        code_.gen_typed0(Op::store, target.type);
        require(target == value, Error::Type);
    } else if (require(target == value, Error::Type)) {
        if (const auto size = tables_.structure_size(target))
            code_.gen1(Op::cpblk, *size);
    }
}

// cobegin <statements> coend
void Parser::compile_cobegin(SymbolSet follow) {
    require(!cobegin_compiled_ && !in_loop_, Error::MultipleCobegins);
    cobegin_seen_ = true;
    if (require(level() == main_level, Error::Level)) {
        code_.gen0(Op::cobeg);
        cobegin_compiled_ = true;
    }
    compile_compound(follow);
    code_.gen0(Op::coend);
}

// begin <statements> end
void Parser::compile_compound(SymbolSet follow) {
    next_symbol();
    compile_statements(follow + End);
    expect(End, Error::EndExpected);
}

void Parser::compile_condition(SymbolSet follow) {
    const Item condition = compile_expression(*this, follow);
    require(condition.is(TypeCode::Boolean) || condition.failed(), Error::Type);
}

// if <condition> then <statement> [ else <statement> ]
void Parser::compile_if(SymbolSet follow) {
    next_symbol();
    compile_condition(follow + Then + Do);
    const ForwardJump when_false = code_.jump(Op::jmpiz);
    expect(Then, Error::ThenExpected);
    compile_statement(follow + Else);
    if (!consume(Else))
        return code_.land(when_false);
    const ForwardJump past_else = code_.jump(Op::jmpuc);
    code_.land(when_false);
    compile_statement(follow);
    code_.land(past_else);
}

// case <expression> of <arm> { ; <arm> } end; the labels are tested in a table that follows the arms
void Parser::compile_case(SymbolSet follow) {
    next_symbol();
    CaseStatement statement{require_ordinal(compile_expression(*this, follow + Colon + Comma + Of))};
    const ForwardJump to_table = code_.jump(Op::jmpuc);
    expect(Of, Error::OfExpected);
    do
        compile_case_arm(follow, statement);
    while (consume(Semicolon));

    code_.land(to_table);
    for (const auto& [value, arm] : statement.case_table) {
        code_.gen_typed1(Op::ldcon, value, statement.selector.type);
        code_.gen_typed1(Op::case1, arm, statement.selector.type);
    }
    code_.gen0(Op::case2);
    for (const ForwardJump exit : statement.exit_table)
        code_.land(exit);
    expect(End, Error::EndExpected);
}

// [ <label> { , <label> } : <statement> ]
void Parser::compile_case_arm(SymbolSet follow, CaseStatement& statement) {
    if (!at(constant_start))
        return;
    do
        compile_case_label(follow, statement);
    while (consume(Comma));
    expect(Colon, Error::ColonExpected);
    compile_statement(follow + Semicolon + End);
    statement.exit_table.push_back(code_.jump(Op::jmpuc));
}

void Parser::compile_case_label(SymbolSet follow, CaseStatement& statement) {
    const Constant label = compile_constant(follow + Comma + Colon);
    if (!require(label.item == statement.selector, Error::Type))
        return;
    auto& table = statement.case_table;
    capacity::case_labels.require_room(std::ssize(table));
    require(std::ranges::count(table, label.value, &CaseStatement::Label::value) == 0, Error::LabelDuplicated);
    table.push_back({label.value, code_.code_count()});
}

// repeat <statements> ( until <condition> | forever )
void Parser::compile_repeat(SymbolSet follow) {
    const Scoped inside_loop{in_loop_, true};
    const CodeIndex top = code_.code_count();
    next_symbol();
    compile_statements(follow + Until + Forever);
    if (consume(Until)) {
        compile_condition(follow);
        code_.gen1(Op::jmpiz, top);
    } else if (require(at(Forever), Error::UntilExpected)) {
        code_.gen1(Op::jmpuc, top);
        next_symbol();
    }
}

// while <condition> do <statement>
void Parser::compile_while(SymbolSet follow) {
    const Scoped inside_loop{in_loop_, true};
    next_symbol();
    const CodeIndex top = code_.code_count();
    compile_condition(follow + Do);
    const ForwardJump exit = code_.jump(Op::jmpiz);
    expect(Do, Error::DoExpected);
    compile_statement(follow);
    code_.gen1(Op::jmpuc, top);
    code_.land(exit);
}

// <loop start> to <expression> do <statement>
void Parser::compile_for(SymbolSet follow) {
    const Scoped inside_loop{in_loop_, true};
    const Item control = compile_loop_start(follow).item;
    if (consume(To))
        compile_loop_bound(follow + statement_start + Do, control);
    else
        skip_to(follow + Do, Error::ToExpected);
    const ForwardJump exit{code_.code_count()};
    code_.gen_typed1(Op::for1u, exit.at, control.type);
    expect(Do, Error::DoExpected);
    const CodeIndex body = code_.code_count();
    compile_statement(follow);
    code_.gen_typed1(Op::for2u, body, control.type);
    code_.land(exit);
}

// for <variable> := <expression>
ControlVariable Parser::compile_loop_start(SymbolSet follow) {
    next_symbol();
    ControlVariable control;
    if (at(Identifier)) {
        control = compile_control_variable();
        next_symbol();
    } else {
        skip_to(follow + Becomes + To + Do, Error::IdentifierExpected);
    }
    if (consume(Becomes))
        compile_loop_bound(follow + To + Do, control.item);
    else
        skip_to(follow + To + Do, Error::BecomesExpected);
    return control;
}

ControlVariable Parser::compile_control_variable() {
    const IdentIndex index = locate_identifier();
    const IdentEntry& variable = identifier(index);
    if (index == no_identifier || !require(variable.object == ObjectKind::Variable, Error::VariableExpected))
        return {index, {}};
    if (require(variable.nrm, Error::MustNotBeVarParameter))
        load_frame_address(*this, variable);
    return {index, require_ordinal(item_of(variable))};
}

Item Parser::require_ordinal(Item item) {
    if (ordinal_types.contains(item.type))
        return item;
    require(item.failed(), Error::Type);
    return {};
}

void Parser::compile_loop_bound(SymbolSet follow, Item control) {
    const Item bound = compile_expression(*this, follow);
    require(bound == control || control.failed(), Error::Type);
}

} // namespace zelvan::compiler
