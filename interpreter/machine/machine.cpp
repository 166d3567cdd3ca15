/*
 * Executes a program instruction by instruction until something halts it. After the main program
 * is set up, interpret alternates between having the scheduler choose a process and running that
 * process for a stretch. The stretch fetches decoded instructions and hands each to execute, a
 * single switch that works on the running stack or passes the work to the helpers for control,
 * console and concurrency. The two levels share haltcode_: an instruction's halt is noted there,
 * and interpret acts on it only once the stretch is over. MalformedProgram is not caught here and
 * goes on to the caller.
 */
#include "interpreter/machine/machine.h"

#include "interpreter/concurrency/channels.h"
#include "interpreter/concurrency/entries.h"
#include "interpreter/concurrency/monitors.h"
#include "interpreter/concurrency/resources.h"
#include "interpreter/concurrency/select.h"
#include "interpreter/concurrency/semaphores.h"
#include "interpreter/console/io_instructions.h"
#include "interpreter/machine/control.h"
#include "interpreter/machine/operators.h"
#include "interpreter/machine/standard_functions.h"

#include <functional>

namespace zelvan::interpreter {

// Flattened, the cycle is one function, and the common instructions take no call. The running process stays in a
// register for the whole stretch; its pc, the count to the next look and the stack are reached through memory at every
// instruction, for the instructions that call out may change them, and one that starts a process changes whose stack
// the next one works on.
[[gnu::flatten]] HaltCode Machine::interpret() {
    Scheduler& scheduler = kernel_.scheduler;
    try {
        start_main_program();
        for (;;) {
            scheduler.choose_process();
            run_until_look(kernel_.current());
            // This stands before the test of haltcode_ and overwrites it, so a stopx that brings
            // the count to 200,000 is reported as StatementLimit and not as NormalEnd. The
            // equality relies on a stretch ending at exactly this count; one that ran past it
            // would leave the run without a limit.
            if (scheduler.stmtcount() == statement_limit)
                haltcode_ = HaltCode::StatementLimit;
            if (haltcode_ != HaltCode::Running)
                return haltcode_;
        }
    } catch (const Halt& halt) {
        // Reached from the start of the main program, from choose_process, or from the rethrow in
        // run_until_look. In these cases haltcode_ still says Running, so the code has to come
        // from the exception.
        return halt.code;
    }
}

void Machine::start_main_program() {
    // The first instruction is found through the symbol table: lastentry of the predeclared block
    // selects an identifier, and its adr is the starting pc. It has to be set before the first
    // stretch fetches anything.
    kernel_.current().pc = program_.identifier(program_.block(predeclared_block).lastentry).adr;
    kernel_.stack().open_main_frame(program_.block(main_block).framesize);
}

// Until the next look the same process runs. An instruction that halts the run still takes its time and is
// counted; the start of one process too many is not.
void Machine::run_until_look(Process& process) {
    Scheduler& scheduler = kernel_.scheduler;
    do {
        try {
            // The pc moves on before the instruction executes. Jumps can therefore simply
            // overwrite it, and a call at 10 finds 11 there as its return address. A pc outside
            // the code throws MalformedProgram, which the handler below does not catch.
            execute(checked_element(code_, process.pc++), process);
        } catch (const Halt& halt) {
            if (halt.code == HaltCode::TooManyProcesses)
                throw;
            halt_after_this(halt.code);
        }
        scheduler.advance_time();
    } while (!scheduler.count_instruction());
}

// Both steps are needed. The code alone would go unnoticed until the stretch ended for some other
// reason, and the look alone would find Running and carry on with the next process.
void Machine::halt_after_this(HaltCode code) {
    haltcode_ = code;
    kernel_.scheduler.look_after_this();
}

void Machine::execute(DecodedInstruction ir, Process& process) {
    using enum Opcode;
    Storage& storage = kernel_.storage;
    Stack& stack = kernel_.stack();
    const std::int8_t x = ir.x;
    const int y = ir.y;

    switch (ir.opcode()) {
    // Data
    case ldadr: return stack.push(stack.variable(x, y));
    // The three loads differ by one indirection each. If the variable lies at address 40, its cell
    // holds 75 and cell 75 holds 9, then ldadr pushes 40, ldval pushes 75 and ldind pushes 9.
    case ldval: return stack.push(storage[stack.variable(x, y)]);
    case ldind: return stack.push(storage[storage[stack.variable(x, y)].integer()]);
    case ldcon: return stack.push(y);
    case ldcon_r: return stack.push(program_.real(y));
    case ldblk: return stack.push_block(stack.pop_integer(), y);
    case rpadr: return stack.push(storage[stack.pop_integer()]);
    case ixrec: return stack.push(stack.pop_integer() + y);
    case ixary: return index_array(stack, program_.array(y));
    case store: return store_value(stack, storage);
    case cpblk: return copy_block(stack, storage, y);
    // The value is only inspected and stays on the stack, so lobnd and hibnd can test the same one
    // in turn. The bound itself is allowed: with y = 1, a value of 1 passes and 0 halts.
    case lobnd: return halt_if(stack.top().integer() < y, HaltCode::OrdinalOutOfRange);
    case hibnd: return halt_if(stack.top().integer() > y, HaltCode::OrdinalOutOfRange);

    // Control
    case jmpuc: return jump(kernel_, program_, y);
    case jmpiz: return jump_if(stack.pop_integer() == 0, process, y);
    case case1: return test_case_label(kernel_, y);
    // A case1 that matches drops the selector and jumps to its arm, so control arrives here only
    // when no label tested on the way was equal.
    case case2: throw Halt{HaltCode::NoCaseLabel};
    case for1u: return enter_for_loop(kernel_, y);
    case for2u: return step_for_loop(kernel_, y);
    case mkstk: return reserve_frame(kernel_, program_, x == 1, y);
    case calls: return call(kernel_, program_, x == 1, y);
    case rproc: return return_from_procedure(kernel_, program_);
    // Unlike rproc, this makes no test for end_of_process, so a process can end by returning from
    // a procedure but not from a function.
    case rfunc: process.pc = stack.return_from_function(program_); return;
    // The return address travels on the ordinary stack: a mexec at 20 pushes 21, and mretn pops it
    // into the pc. Whatever runs in between must leave the stack at the height where it found it,
    // or mretn would jump to some other value.
    case mexec:
        stack.push(process.pc);
        process.pc = y;
        return;
    case mretn: process.pc = stack.pop_integer(); return;
    case stopx: return halt_after_this(HaltCode::NormalEnd);
    // These do nothing, yet they pass through the cycle like the rest and so take their time and
    // count towards the statement limit.
    case updis:
    case cobeg:
    case slabl: return;

    // Integers, and whatever else fits in one
    case addop_i: return on_integers(stack, integers::add);
    case subop_i: return on_integers(stack, integers::subtract);
    case mulop_i: return on_integers(stack, integers::multiply);
    case divop_i: return on_integers(stack, integers::divide);
    case modop: return on_integers(stack, integers::remainder);
    case releq_i: return on_integers(stack, std::equal_to{});
    case relne_i: return on_integers(stack, std::not_equal_to{});
    case rellt_i: return on_integers(stack, std::less{});
    case relle_i: return on_integers(stack, std::less_equal{});
    case relgt_i: return on_integers(stack, std::greater{});
    case relge_i: return on_integers(stack, std::greater_equal{});
    // Only y tells whether the cell is read as a real or as an integer, so it has to agree with
    // what was pushed.
    case negat: return stack.push(y == 1 ? Cell{-stack.pop().real()} : Cell{-stack.pop_integer()});
    case stfun: return apply_standard_function(static_cast<StandardFunction>(y), kernel_, console_);

    // Reals
    case float_: stack.top(y) = static_cast<float>(stack.top(y).integer()); return;
    case addop_r: return on_reals(stack, reals::add);
    case subop_r: return on_reals(stack, reals::subtract);
    case mulop_r: return on_reals(stack, reals::multiply);
    case divop_r: return on_reals(stack, reals::divide);
    // Reals are compared exactly, without a tolerance, so two results that differ only by rounding
    // are unequal.
    case releq_r: return on_reals(stack, std::equal_to{});
    case relne_r: return on_reals(stack, std::not_equal_to{});
    case rellt_r: return on_reals(stack, std::less{});
    case relle_r: return on_reals(stack, std::less_equal{});
    case relgt_r: return on_reals(stack, std::greater{});
    case relge_r: return on_reals(stack, std::greater_equal{});

    // Booleans and bitsets
    case notop: return stack.push(!stack.pop().boolean());
    case andop_b: return on_booleans(stack, std::logical_and{});
    case iorop_b: return on_booleans(stack, std::logical_or{});
    case powr2: return stack.push(bitsets::singleton(stack.pop_integer()));
    // The element must be pushed before the set, since has_element takes the lower cell first.
    case btest: return on_integers(stack, bitsets::has_element);
    case iorop_bs: return on_integers(stack, std::bit_or{});
    case andop_bs: return on_integers(stack, std::bit_and{});
    case subop_bs: return on_integers(stack, bitsets::difference);
    case releq_bs: return on_integers(stack, std::equal_to{});
    case relne_bs: return on_integers(stack, std::not_equal_to{});
    // Order between sets is inclusion, which leaves some pairs unordered. For the sets 1 and 2 all
    // of rellt, relle, relgt and relge give false, so none of them can be replaced by negating
    // another.
    case rellt_bs: return on_integers(stack, bitsets::proper_subset);
    case relle_bs: return on_integers(stack, bitsets::subset);
    case relgt_bs: return on_integers(stack, bitsets::proper_superset);
    case relge_bs: return on_integers(stack, bitsets::superset);

    // The console
    case rdinp: return read_value(console_.input(), static_cast<ValueKind>(y), storage[stack.pop_integer()]);
    case rdlin: return skip_input_line(console_.input());
    case wrstr: return write_string(console_.output(), stack, program_, y, x == 1);
    case wrval: return write_value(console_.output(), stack, static_cast<ValueKind>(y));
    case wrfrm: return write_value_in_field(console_.output(), stack, static_cast<ValueKind>(y));
    case w2frm: return write_fixed_point(console_.output(), stack);
    case enmap:
    case wrbas: return write_in_base(console_.output(), stack);
    case wrlin: return console_.output().line();

    // Processes
    case procv: return kernel_.processes.name_new_process(stack.pop_integer());
    case coend: return await_processes(kernel_);
    case prefr: return stack.drop(1);
    case sleep: return kernel_.scheduler.sleep(stack.pop_integer());

    // Semaphores, monitors and resources
    case swait: return wait_semaphore(kernel_);
    case signl: return signal_semaphore(kernel_);
    case sinit: return initialise_semaphore(kernel_);
    case enmon: return enter_unit(kernel_);
    case exmon: return exit_monitor(kernel_);
    case delay: return delay_on_condition(kernel_);
    case resum: return resume_condition(kernel_);
    case prjmp: return jump_if(!reevaluating_guards(kernel_), process, y);
    case prcnd: return begin_guard_chain(kernel_, y);
    case prsel: return end_guard_chain(kernel_, program_);
    case prslp: return kernel_.queues.enqueue_current(stack.pop_integer());
    case prxit: return exit_resource(kernel_, x != 0);

    // Channels, entries and select
    case chnwr: return write_channel(kernel_, x != 0, y);
    case chnrd: return read_channel(kernel_, y);
    case ecall: return call_entry(kernel_, y);
    case acpt1: return begin_accept(kernel_, y);
    case acpt2: return end_accept(kernel_);
    case sel0: return select_alternative(kernel_, x == 1, static_cast<SelectMode>(y));
    // Copies the chosen value into the replicator's variable at the start of the alternative's
    // body. The function jump recognises such a body by finding this opcode right behind the jump,
    // so the two have to stay adjacent.
    case rep1c: storage[stack.variable(x, y)] = process.chosen; return;
    case rep2c: return step_replicator(kernel_, y);
    }
    // Only `refused` is left: every other code has been given its name.
    throw MalformedProgram{};
}

} // namespace zelvan::interpreter
