// Calls of routines and entries, process starts, and their arguments.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

// The x of mkstk and calls.
constexpr int plain_call = 0;
constexpr int process_start = 1;

} // namespace

// [ <arguments> ], after the name of the routine
void Parser::compile_call(IdentIndex routine) {
    code_.gen2(Op::mkstk, plain_call, routine);
    // Between a guarded procedure and its parameters stands its queue.
    const IdentIndex before_parameters = guarded_kinds.contains(identifier(routine).object) ? routine + 1 : routine;
    compile_actual_parameters(before_parameters, block_of(routine).lastparam);
    emit_calls(plain_call, identifier(routine).ref, routine);
}

// [ <indices> ] [ <arguments> ], after the name of a process variable
void Parser::compile_process_start(SymbolSet follow, IdentIndex variable) {
    const CodeIndex reservation = code_.code_count();
    code_.gen2(Op::mkstk, process_start, 0);
    load_frame_address(*this, identifier(variable));
    Item process = item_of(identifier(variable));
    if (at(LeftBracket))
        process = compile_selector(*this, follow + statement_start + LeftParen + End, process);
    require(process.is(TypeCode::Process), Error::ArrayNotProcess);

    const BlockEntry& block = tables_.block(process.ref);
    code_.patch(reservation, block.owner);
    code_.gen0(Op::procv);
    compile_actual_parameters(block.owner, block.lastparam);
    emit_calls(process_start, process.ref, variable);
}

void Parser::emit_calls(int x, BlockIndex block, IdentIndex callee) {
    code_.gen2(Op::calls, x, tables_.block(block).paramsize - 1);
    if (level() > identifier(callee).lev)
        code_.gen2(Op::updis, identifier(callee).lev, level());
}

// . <exported name> [ <arguments> ], after the name of a monitor or resource
void Parser::compile_monitor_call(IdentIndex unit) {
    expect(Period, Error::PeriodExpected);
    if (!at_identifier())
        return;
    const IdentIndex routine = tables_.search_chain(scanner_.cur_ident(), identifier(unit).ref);
    const ObjectKind kind = identifier(routine).object;
    if (!require(kind == ObjectKind::Monproc || kind == ObjectKind::Xgrdproc, Error::Undeclared))
        return;
    check_call_statement(identifier(routine));

    const bool from_outside = unit != unit_.current_unit;
    if (from_outside)
        emit_unit_entry(unit);
    next_symbol();
    compile_call(routine);
    if (!from_outside)
        return;
    if (identifier(unit).type == TypeCode::Monvar)
        code_.gen0(Op::exmon);
    else
        emit_resource_exit(unit, false);
}

void Parser::check_call_statement(const IdentEntry& routine) {
    require(!guarded_kinds.contains(routine.object) || !inside(TypeCode::Resource), Error::CallWithinResource);
    // An exported function counts as a procedure, but would leave its result on the stack.
    require(routine.type == TypeCode::NoType, Error::Type);
}

void Parser::emit_unit_entry(IdentIndex unit) {
    load_frame_address(*this, identifier(unit));
    code_.gen0(Op::enmon);
}

void Parser::emit_resource_exit(IdentIndex resource, bool after_requeue) {
    code_.gen1(Op::prcnd, identifier(resource).aux);
    code_.gen2(Op::prxit, after_requeue ? 1 : 0, 0);
}

// [ <indices> ] . <entry name> [ <arguments> ], after the name of a process variable
void Parser::compile_entry_call(SymbolSet follow, IdentIndex process) {
    load_frame_address(*this, identifier(process));
    Item entry = item_of(identifier(process));
    if (require(at(selector_start), Error::MalformedEntryCall)) {
        entry = compile_selector(*this, follow + LeftParen, entry);
        require(level() != main_level, Error::Level);
    }
    if (!entry.is(TypeCode::Entry))
        return skip_to(follow + Semicolon, Error::MalformedEntryCall);

    const BlockEntry& parameters = tables_.block(entry.ref);
    compile_actual_parameters(parameters.owner, parameters.lastparam);
    code_.gen1(Op::ecall, parameters.paramsize);
}

// [ ( <argument> { , <argument> } ) ], for the formal parameters after `cp` up to `lastp`
void Parser::compile_actual_parameters(IdentIndex cp, IdentIndex lastp) {
    if (consume(LeftParen)) {
        const SymbolSet follow = block_stop() + RightParen + Comma + Colon;
        do {
            if (require(cp < lastp, Error::ParameterList)) {
                const IdentEntry& formal = identifier(++cp);
                if (formal.nrm)
                    compile_value_argument(follow, item_of(formal));
                else
                    compile_var_argument(follow, item_of(formal));
            }
            check_symbol(RightParen + Comma, block_stop(), Error::UnexpectedSymbol);
        } while (consume(Comma));
        expect(RightParen, Error::RightParenExpected);
    }
    require(cp >= lastp, Error::ParameterList);
}

void Parser::compile_value_argument(SymbolSet follow, Item formal) {
    Item actual = compile_expression(*this, follow);
    if (formal.is(TypeCode::Real))
        widen(*this, actual, 0);
    if (actual != formal)
        require(actual.failed(), Error::Type);
    else if (const auto size = tables_.structure_size(actual))
        code_.gen1(Op::ldblk, *size);
    else if (actual.is(TypeCode::Process))
        code_.gen_typed0(Op::rpadr, TypeCode::Process);
}

void Parser::compile_var_argument(SymbolSet follow, Item formal) {
    if (!at_identifier())
        return;
    const IdentIndex index = take_identifier();
    if (index == no_identifier)
        return;
    const IdentEntry& variable = identifier(index);
    require(is_variable(variable), Error::ParameterList);
    load_address(*this, variable, {TypeCode::Semaphore, TypeCode::Channel});
    require(compile_selector(*this, follow, item_of(variable)) == formal, Error::Type);
}

} // namespace zelvan::compiler
