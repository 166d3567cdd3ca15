// Calls of routines and entries, process starts, and their arguments.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

// The x of mkstk and calls.
constexpr int plain_call = 0;
constexpr int process_start = 1;

void emit_calls(Parser& p, int x, BlockIndex block, IdentIndex callee);
void compile_actual_parameters(Parser& p, IdentIndex cp, IdentIndex lastp);
void compile_value_argument(Parser& p, SymbolSet follow, Item formal);
void compile_var_argument(Parser& p, SymbolSet follow, Item formal);

} // namespace

// [ <arguments> ], after the name of the routine
void compile_call(Parser& p, IdentIndex routine) {
    // mkstk has to go out before the code of the arguments, and calls after it.
    p.code.gen2(Op::mkstk, plain_call, routine);
    // Between a guarded procedure and its parameters stands its queue.
    const IdentIndex before_parameters = guarded_kinds.contains(p.identifier(routine).object) ? routine + 1 : routine;
    // The first parameter is the identifier after this one. For a guarded procedure at 50 its
    // queue is 51, so counting starts at 51 and the first argument is matched with 52.
    compile_actual_parameters(p, before_parameters, p.block_of(routine).lastparam);
    emit_calls(p, plain_call, p.identifier(routine).ref, routine);
}

// [ <indices> ] [ <arguments> ], after the name of a process variable
void compile_process_start(Parser& p, SymbolSet follow, IdentIndex variable) {
    // Which process is started is known only after the selector has been compiled, but mkstk must
    // stand in front of that code. It goes out with 0, and the patch below puts in the owner of
    // the process block.
    const CodeIndex reservation = p.code.code_count();
    p.code.gen2(Op::mkstk, process_start, 0);
    load_frame_address(p, p.identifier(variable));
    Item process = item_of(p.identifier(variable));
    // A process variable may be an array, and then the indices pick the element to start.
    if (p.at(LeftBracket))
        process = compile_selector(p, follow + statement_start + LeftParen + End, process);
    p.require(process.is(TypeCode::Process), CompileError::ArrayNotProcess);

    const BlockEntry& block = p.tables.block(process.ref);
    p.code.patch(reservation, block.owner);
    p.code.gen0(Op::procv);
    compile_actual_parameters(p, block.owner, block.lastparam);
    // The variable stands in as the callee, so it is its level that emit_calls compares with the
    // current one.
    emit_calls(p, process_start, process.ref, variable);
}

namespace {

void emit_calls(Parser& p, int x, BlockIndex block, IdentIndex callee) {
    // paramsize counts cells from the start of the frame, so one less is the offset of the last
    // parameter cell: a size of 7 gives 6.
    p.code.gen2(Op::calls, x, p.tables.block(block).paramsize - 1);
    // Needed when the callee was declared further out than the caller. A call from level 4 to a
    // routine of level 2 emits updis 2, 4; at equal levels nothing is emitted.
    if (p.level() > p.identifier(callee).lev)
        p.code.gen2(Op::updis, p.identifier(callee).lev, p.level());
}

} // namespace

// . <exported name> [ <arguments> ], after the name of a monitor or resource
void compile_unit_call(Parser& p, IdentIndex unit) {
    p.expect(Period, CompileError::PeriodExpected);
    if (!p.at_identifier())
        return;
    const IdentIndex routine = p.tables.search_chain(p.scanner.cur_ident(), p.identifier(unit).ref);
    const ObjectKind kind = p.identifier(routine).object;
    // A member that is not exported is reported as undeclared, although the unit does contain it.
    if (!p.require(kind == ObjectKind::Monproc || kind == ObjectKind::Xgrdproc, CompileError::Undeclared))
        return;
    check_call_statement(p, p.identifier(routine));

    // A call from within the same unit is already inside it, so it neither enters nor leaves it
    // again.
    const bool from_outside = unit != p.unit_state.current_unit;
    // The entry comes before the arguments, which are therefore evaluated inside the unit.
    if (from_outside)
        emit_unit_entry(p, unit);
    p.next_symbol();
    compile_call(p, routine);
    if (!from_outside)
        return;
    // A monitor is left by a single instruction, a resource by way of the code at its aux.
    if (p.identifier(unit).type == TypeCode::Monvar)
        p.code.gen0(Op::exmon);
    else
        emit_resource_exit(p, unit, false);
}

void check_call_statement(Parser& p, const IdentEntry& routine) {
    // Within a resource a guarded procedure cannot be called as a statement; compile_requeue does
    // not come through this check.
    p.require(!guarded_kinds.contains(routine.object) || !p.inside(TypeCode::Resource),
              CompileError::CallWithinResource);
    // An exported function counts as a procedure, but would leave its result on the stack.
    p.require(routine.type == TypeCode::NoType, CompileError::Type);
}

void emit_unit_entry(Parser& p, IdentIndex unit) {
    load_frame_address(p, p.identifier(unit));
    p.code.gen0(Op::enmon);
}

void emit_resource_exit(Parser& p, IdentIndex resource, bool after_requeue) {
    // prcnd names the code that the resource's aux points to, and goes out just before prxit. The
    // x of prxit tells a requeue, 1, from an ordinary exit, 0.
    p.code.gen1(Op::prcnd, p.identifier(resource).aux);
    p.code.gen2(Op::prxit, after_requeue ? 1 : 0, 0);
}

// [ <indices> ] . <entry name> [ <arguments> ], after the name of a process variable
void compile_entry_call(Parser& p, SymbolSet follow, IdentIndex process) {
    load_frame_address(p, p.identifier(process));
    Item entry = item_of(p.identifier(process));
    if (p.require(p.at(selector_start), CompileError::MalformedEntryCall)) {
        entry = compile_selector(p, follow + LeftParen, entry);
        p.require(p.level() != main_level, CompileError::Level);
    }
    // Also catches a missing selector, since the item is then still the process variable itself.
    // No arguments are compiled in that case.
    if (!entry.is(TypeCode::Entry))
        return p.skip_to(follow + Semicolon, CompileError::MalformedEntryCall);

    const BlockEntry& parameters = p.tables.block(entry.ref);
    compile_actual_parameters(p, parameters.owner, parameters.lastparam);
    p.code.gen1(Op::ecall, parameters.paramsize);
}

namespace {

// [ ( <argument> { , <argument> } ) ], for the formal parameters after `cp` up to `lastp`
void compile_actual_parameters(Parser& p, IdentIndex cp, IdentIndex lastp) {
    // `cp` is the formal parameter matched last, starting from the identifier before the first
    // one. With cp at 20 and lastp at 22, two arguments bring it to 22.
    if (p.consume(LeftParen)) {
        const SymbolSet follow = p.block_stop() + RightParen + Comma + Colon;
        do {
            // An argument too many is reported but not compiled; the check below then skips to the
            // next comma or parenthesis.
            if (p.require(cp < lastp, CompileError::ParameterList)) {
                const IdentEntry& formal = p.identifier(++cp);
                if (formal.nrm)
                    compile_value_argument(p, follow, item_of(formal));
                else
                    compile_var_argument(p, follow, item_of(formal));
            }
            p.check_symbol(RightParen + Comma, p.block_stop(), CompileError::UnexpectedSymbol);
        } while (p.consume(Comma));
        p.expect(RightParen, CompileError::RightParenExpected);
    }
    // Catches too few arguments, including a list left out altogether. A routine without
    // parameters starts with cp equal to lastp and passes.
    p.require(cp >= lastp, CompileError::ParameterList);
}

void compile_value_argument(Parser& p, SymbolSet follow, Item formal) {
    Item actual = compile_expression(p, follow);
    // Has to come before the comparison, so that an integer argument can match a real parameter.
    if (formal.is(TypeCode::Real))
        widen(p, actual, 0);
    if (actual != formal)
        p.require(actual.failed(), CompileError::Type);
    else if (const auto size = p.tables.structure_size(actual))
        p.code.gen1(Op::ldblk, *size);
    else if (actual.is(TypeCode::Process))
        p.code.gen_typed0(Op::rpadr, TypeCode::Process);
}

void compile_var_argument(Parser& p, SymbolSet follow, Item formal) {
    if (!p.at_identifier())
        return;
    const IdentIndex index = p.take_identifier();
    if (index == no_identifier)
        return;
    const IdentEntry& variable = p.identifier(index);
    p.require(is_variable(variable), CompileError::ParameterList);
    load_address(p, variable, {TypeCode::Semaphore, TypeCode::Channel});
    // The types must be the same, with no widening: an integer variable does not fit a real var
    // parameter, as the routine works on the variable itself.
    p.require(compile_selector(p, follow, item_of(variable)) == formal, CompileError::Type);
}

} // namespace

} // namespace zelvan::compiler
