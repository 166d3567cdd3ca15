// The statements that Pascal has too, and cobegin.
#include "compiler/parser/parser.h"

#include <algorithm>

namespace zelvan::compiler {

using enum Symbol;

namespace {

// What one case statement gathers while its arms are compiled. The tests that choose an arm come
// after the arms in the code, so labels and exits are kept here until compile_case can emit the
// one and land the other.
struct CaseStatement {
    struct Label {
        int value;
        // Where the arm's code begins. Labels that share an arm are recorded before its statement
        // is compiled.
        CodeIndex arm;
    };

    // Only the type is kept here; the value itself is on the run-time stack when the table is
    // reached.
    Item selector;
    std::vector<Label> case_table = {};
    std::vector<ForwardJump> exit_table = {};
};

void compile_identifier_statement(Parser& p, SymbolSet follow);
void compile_variable_statement(Parser& p, SymbolSet follow, IdentIndex variable);
void compile_assignment(Parser& p, SymbolSet follow, IdentIndex variable);
void emit_store(Parser& p, Item target, Item value);
void compile_cobegin(Parser& p, SymbolSet follow);
void compile_compound(Parser& p, SymbolSet follow);
void compile_if(Parser& p, SymbolSet follow);
void compile_case(Parser& p, SymbolSet follow);
void compile_case_arm(Parser& p, SymbolSet follow, CaseStatement& statement);
void compile_case_label(Parser& p, SymbolSet follow, CaseStatement& statement);
void compile_repeat(Parser& p, SymbolSet follow);
void compile_while(Parser& p, SymbolSet follow);
void compile_for(Parser& p, SymbolSet follow);
ControlVariable compile_control_variable(Parser& p);
Item require_ordinal(Parser& p, Item item);

} // namespace

void compile_statement(Parser& p, SymbolSet follow) {
    const auto nested = p.nest();
    switch (p.cur_symbol()) {
    case Identifier: compile_identifier_statement(p, follow); break;
    case Begin:
        // The scanner gives cobegin as the symbol Begin too, so only the spelling tells the two
        // apart.
        if (p.scanner.cur_ident() == Name{"cobegin"})
            compile_cobegin(p, follow);
        else
            compile_compound(p, follow);
        break;
    case If: compile_if(p, follow); break;
    case Case: compile_case(p, follow); break;
    case Repeat: compile_repeat(p, follow); break;
    case While: compile_while(p, follow); break;
    case For: compile_for(p, follow); break;
    case Select:
    case Pri: compile_select(p, follow); break;
    case Null: p.next_symbol(); break;
    case Requeue: compile_requeue(p); break;
    case Accept: compile_accept(p, follow); break;
    default: break; // the empty statement
    }
    // Callers add whatever may end their inner statement to follow, such as Else, Until or End.
    // Without that, a correct program would be reported here.
    p.check_symbol(follow, {}, CompileError::SemicolonExpected);
}

// <statement> { ; <statement> }
void compile_statements(Parser& p, SymbolSet follow) {
    compile_statement(p, follow + Semicolon);
    compile_further_statements(p, statement_start, follow);
}

// { ; <statement> }; at one of `starters`, the semicolon is taken to be missing
void compile_further_statements(Parser& p, SymbolSet starters, SymbolSet follow) {
    while (p.at(starters + Semicolon)) {
        p.expect(Semicolon, CompileError::SemicolonExpected);
        // A semicolon just before end is accepted, because the statement after it is then the
        // empty one.
        compile_statement(p, follow + Semicolon);
    }
}

namespace {

void compile_identifier_statement(Parser& p, SymbolSet follow) {
    const IdentIndex index = p.take_identifier();
    if (index == no_identifier)
        return;
    const IdentEntry& entry = p.identifier(index);
    switch (entry.object) {
    case ObjectKind::Constant: return p.mark_error(CompileError::UnexpectedSymbol);
    case ObjectKind::TypeId:
        return p.mark_error(entry.type == TypeCode::Process ? CompileError::VariableExpected
                                                            : CompileError::UnexpectedSymbol);
    case ObjectKind::Variable:
    case ObjectKind::Address: return compile_variable_statement(p, follow, index);
    case ObjectKind::Function:
        // The name of a function can be assigned to only directly in its own block, not in a
        // routine nested within it.
        if (p.require(entry.ref == p.tables.innermost_block(), CompileError::Type)) {
            // A function declared at level 1 runs in a frame at level 2, hence the + 1. The
            // address goes on the stack first, as it does for a variable, so compile_assignment
            // serves both.
            p.code.gen2(Op::ldadr, entry.lev + 1, layout::Frame::result); // in the function's own frame
            compile_assignment(p, follow, index);
        }
        return;
    case ObjectKind::Procedure:
    case ObjectKind::Monproc:
    case ObjectKind::Grdproc:
    case ObjectKind::Xgrdproc:
        // At level 0, adr is the number of a standard procedure and not a place in the code.
        if (entry.lev == 0)
            return compile_standard_procedure(p, follow, static_cast<StandardProcedure>(entry.adr));
        check_call_statement(p, entry);
        return compile_call(p, index);
    case ObjectKind::Count: return; // how many kinds there are, which is the kind of no identifier
    }
}

void compile_variable_statement(Parser& p, SymbolSet follow, IdentIndex variable) {
    const Item item = item_of(p.identifier(variable));
    if (item.is(TypeCode::Monvar) || item.is(TypeCode::Resource))
        return compile_unit_call(p, variable);
    // The same syntax has two meanings: once a cobegin has been seen, naming a process starts it,
    // and before that it calls one of its entries.
    if (p.tables.contains_kind(TypeCode::Process, item))
        return p.cobegin_seen ? compile_process_start(p, follow, variable) : compile_entry_call(p, follow, variable);
    // A mapped channel has cells in the frame, so its frame address is loaded. Other mapped
    // variables get their constant address.
    load_address(p, p.identifier(variable), TypeCode::Channel);
    compile_assignment(p, follow, variable);
}

// <selectors> ( := <expression> | <channel operation> ), with the address of the variable on the stack
void compile_assignment(Parser& p, SymbolSet follow, IdentIndex variable) {
    const Item target = compile_selector(p, follow + after_target, item_of(p.identifier(variable)));
    if (target.is(TypeCode::Channel))
        return compile_channel_operation(p, follow, variable, target.ref, ChannelUse::Statement);
    // The error does not end the work: the rest of the assignment is still parsed, so that the
    // parser does not lose its place.
    p.require(!p.tables.contains_kind(synchronising_types + TypeCode::Entry, target),
              CompileError::AssignmentNotPermitted);
    p.expect(Becomes, CompileError::BecomesExpected);
    // The expression is an argument, so its code comes out before the store, which finds the
    // target's address below the value.
    emit_store(p, target, compile_expression(p, follow));
}

void emit_store(Parser& p, Item target, Item value) {
    // Widening has to come before the types are compared, or a value that can become real would be
    // refused.
    if (target.is(TypeCode::Real))
        widen(p, value, 0);
    if (target.type != value.type) {
        // A failed value has had its error already, so the mismatch is not reported a second time.
        p.require(value.failed(), CompileError::Type);
    } else if (simple_types.contains(target.type)) {
        p.code.gen_typed0(Op::store, target.type);
        // The type codes agree here, but two different enumerations share one code and differ in
        // ref, which this comparison catches.
        p.require(target == value, CompileError::Type);
    } else if (p.require(target == value, CompileError::Type)) {
        // For a structured type the value on the stack is an address, so the cells are copied as a
        // block of the size in the tables.
        if (const auto size = p.tables.structure_size(target))
            p.code.gen1(Op::cpblk, *size);
    }
}

// cobegin <statements> coend
void compile_cobegin(Parser& p, SymbolSet follow) {
    p.require(!p.cobegin_compiled && !p.in_loop, CompileError::MultipleCobegins);
    // Set before the statements are compiled, since they depend on it to read a process name as a
    // start. It is set at a wrong level too, while cobegin_compiled is set only where cobeg is
    // emitted.
    p.cobegin_seen = true;
    if (p.require(p.level() == main_level, CompileError::Level)) {
        p.code.gen0(Op::cobeg);
        p.cobegin_compiled = true;
    }
    compile_compound(p, follow);
    p.code.gen0(Op::coend);
}

// begin <statements> end
void compile_compound(Parser& p, SymbolSet follow) {
    p.next_symbol();
    compile_statements(p, follow + End);
    p.expect(End, CompileError::EndExpected);
}

void compile_condition(Parser& p, SymbolSet follow) {
    const Item condition = compile_expression(p, follow);
    // The Boolean stays on the stack for the conditional jump that the caller emits next.
    p.require(condition.is(TypeCode::Boolean) || condition.failed(), CompileError::Type);
}

// if <condition> then <statement> [ else <statement> ]
void compile_if(Parser& p, SymbolSet follow) {
    p.next_symbol();
    // Do is in the set so that an expression wrongly followed by do stops there, and the error is
    // the missing then.
    compile_condition(p, follow + Then + Do);
    const ForwardJump when_false = p.code.jump(Op::jmpiz);
    p.expect(Then, CompileError::ThenExpected);
    compile_statement(p, follow + Else);
    if (!p.consume(Else))
        return p.code.land(when_false);
    // This jump must be emitted before when_false lands, so that a false condition enters the else
    // part just after it, and the then part skips that.
    const ForwardJump past_else = p.code.jump(Op::jmpuc);
    p.code.land(when_false);
    compile_statement(p, follow);
    p.code.land(past_else);
}

// case <expression> of <arm> { ; <arm> } end; the labels are tested in a table that follows the arms
void compile_case(Parser& p, SymbolSet follow) {
    p.next_symbol();
    CaseStatement statement{require_ordinal(p, compile_expression(p, follow + Colon + Comma + Of))};
    // For "1, 2: a; 3: b" the code is: jump to T; A: a, jump to X; B: b, jump to X; T: test 1 for
    // A, 2 for A, 3 for B, then case2; X. The jump is needed because the labels are not known
    // until the arms have been read.
    const ForwardJump to_table = p.code.jump(Op::jmpuc);
    p.expect(Of, CompileError::OfExpected);
    do
        compile_case_arm(p, follow, statement);
    while (p.consume(Semicolon));

    p.code.land(to_table);
    for (const auto& [value, arm] : statement.case_table) {
        p.code.gen_typed1(Op::ldcon, value, statement.selector.type);
        p.code.gen_typed1(Op::case1, arm, statement.selector.type);
    }
    // Comes after the last test, so it is reached when no label has led to an arm.
    p.code.gen0(Op::case2);
    for (const ForwardJump exit : statement.exit_table)
        p.code.land(exit);
    p.expect(End, CompileError::EndExpected);
}

// [ <label> { , <label> } : <statement> ]
void compile_case_arm(Parser& p, SymbolSet follow, CaseStatement& statement) {
    // An arm may be empty, which allows a semicolon before end.
    if (!p.at(constant_start))
        return;
    do
        compile_case_label(p, follow, statement);
    while (p.consume(Comma));
    p.expect(Colon, CompileError::ColonExpected);
    compile_statement(p, follow + Semicolon + End);
    // Without this jump an arm would run on into the next one, or into the table.
    statement.exit_table.push_back(p.code.jump(Op::jmpuc));
}

void compile_case_label(Parser& p, SymbolSet follow, CaseStatement& statement) {
    const Constant label = compile_constant(p, follow + Comma + Colon);
    // A label of another type is left out of the table.
    if (!p.require(label.item == statement.selector, CompileError::Type))
        return;
    auto& table = statement.case_table;
    capacity::case_labels.require_room(std::ssize(table));
    // A duplicate is reported but still entered, so later labels are compared with it as well.
    p.require(std::ranges::count(table, label.value, &CaseStatement::Label::value) == 0, CompileError::LabelDuplicated);
    table.push_back({label.value, p.code.code_count()});
}

// repeat <statements> ( until <condition> | forever )
void compile_repeat(Parser& p, SymbolSet follow) {
    // The former value comes back when the loop ends, so after an inner loop the rest of the outer
    // one still counts as inside a loop.
    const Scoped inside_loop{p.in_loop, true};
    const CodeIndex top = p.code.code_count();
    p.next_symbol();
    compile_statements(p, follow + Until + Forever);
    if (p.consume(Until)) {
        compile_condition(p, follow);
        // The place is already known, so no ForwardJump is needed. A false condition goes back to
        // the first statement.
        p.code.gen1(Op::jmpiz, top);
    } else if (p.require(p.at(Forever), CompileError::UntilExpected)) {
        p.code.gen1(Op::jmpuc, top);
        p.next_symbol();
    }
}

// while <condition> do <statement>
void compile_while(Parser& p, SymbolSet follow) {
    const Scoped inside_loop{p.in_loop, true};
    p.next_symbol();
    // Taken before the condition, so that the jump at the end of the body evaluates it again on
    // each round.
    const CodeIndex top = p.code.code_count();
    compile_condition(p, follow + Do);
    const ForwardJump exit = p.code.jump(Op::jmpiz);
    p.expect(Do, CompileError::DoExpected);
    compile_statement(p, follow);
    p.code.gen1(Op::jmpuc, top);
    p.code.land(exit);
}

// <loop start> to <expression> do <statement>
void compile_for(Parser& p, SymbolSet follow) {
    const Scoped inside_loop{p.in_loop, true};
    // Leaves the address of the control variable and its first value on the stack; the final value
    // goes on top before for1u runs.
    const Item control = compile_loop_start(p, follow).item;
    if (p.consume(To))
        compile_loop_bound(p, follow + statement_start + Do, control);
    else
        p.skip_to(follow + Do, CompileError::ToExpected);
    // The instruction emitted next is itself the forward jump. It carries its own place as operand
    // until land fills in the exit. With for1u at 20 the body begins at 21, for2u goes back to 21,
    // and the exit is the place after for2u.
    const ForwardJump exit{p.code.code_count()};
    p.code.gen_typed1(Op::for1u, exit.at, control.type);
    p.expect(Do, CompileError::DoExpected);
    const CodeIndex body = p.code.code_count();
    compile_statement(p, follow);
    p.code.gen_typed1(Op::for2u, body, control.type);
    p.code.land(exit);
}

} // namespace

// for <variable> := <expression>
ControlVariable compile_loop_start(Parser& p, SymbolSet follow) {
    p.next_symbol();
    // Stays blank if no usable variable follows, and compile_loop_bound then accepts a bound of
    // any type, so one mistake does not give a second error.
    ControlVariable control;
    if (p.at(Identifier)) {
        control = compile_control_variable(p);
        // compile_control_variable only looks at the current identifier, so the step past it is
        // made here.
        p.next_symbol();
    } else {
        p.skip_to(follow + Becomes + To + Do, CompileError::IdentifierExpected);
    }
    if (p.consume(Becomes))
        compile_loop_bound(p, follow + To + Do, control.item);
    else
        p.skip_to(follow + To + Do, CompileError::BecomesExpected);
    return control;
}

namespace {

ControlVariable compile_control_variable(Parser& p) {
    const IdentIndex index = p.locate_identifier();
    const IdentEntry& variable = p.identifier(index);
    if (index == no_identifier || !p.require(variable.object == ObjectKind::Variable, CompileError::VariableExpected))
        return {index, {}};
    // The cell of a var parameter holds an address and not the value, so such a variable is
    // refused and no address is loaded.
    if (p.require(variable.nrm, CompileError::MustNotBeVarParameter))
        load_frame_address(p, variable);
    return {index, require_ordinal(p, item_of(variable))};
}

Item require_ordinal(Parser& p, Item item) {
    if (ordinal_types.contains(item.type))
        return item;
    // A failed item was reported before. Either way the caller gets a blank item, which marks the
    // type as unknown.
    p.require(item.failed(), CompileError::Type);
    return {};
}

} // namespace

void compile_loop_bound(Parser& p, SymbolSet follow, Item control) {
    const Item bound = compile_expression(p, follow);
    // The ref counts as well as the type code, so a value of one enumeration cannot bound a loop
    // over another.
    p.require(bound == control || control.failed(), CompileError::Type);
}

} // namespace zelvan::compiler
