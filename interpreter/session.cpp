/*
 * Takes two file names from the command tail, loads the object file into a record, and runs a
 * Program made from that record until the user declines or the input ends. A run that does not end
 * normally is followed by a post-mortem report. File errors leave as FileError, from which
 * run_console_program takes the exit status when run_interpreter is the way in.
 */
#include "interpreter/session.h"

#include "interpreter/banner.h"
#include "interpreter/machine/machine.h"
#include "interpreter/report/post_mortem.h"
#include "pcode/console_program.h"
#include "pcode/contract.h"
#include "pcode/file_error.h"
#include "pcode/numerals.h"
#include "pcode/object_file.h"

namespace zelvan::interpreter {

namespace {

// Sets the status in the caught exception itself and rethrows that object, so only a failed
// opening is marked here, not a later failure in load_object_file.
InputFile open_object_file(const std::string& name) {
    try {
        return InputFile{name};
    } catch (FileError& error) {
        error.exit_status = contract::no_object_code;
        throw;
    }
}

// A run that ends normally leaves the report of an earlier one as it is.
void run_once(const Program& program, const std::string& pmdfile, const Environment& environment) {
    TextWriter& console = environment.console.output();
    console.line();
    console.line("Program ", program.progname().padded(), "...  execution begins ...");
    console.line();
    console.line();

    Machine machine{program, environment};
    const HaltCode haltcode = machine.interpret();
    console.line();
    if (haltcode == HaltCode::NormalEnd) {
        console.line();
        console.line("Program terminated normally");
    } else {
        OutputFile report{pmdfile};
        PostMortem{program, machine.state(), haltcode}.write_post_mortem(report, console, environment.policy);
        report.close();
    }
    console.line();
}

// The answer comes from the input that the program reads too, and may be what the program has left of a line.
bool user_wants_rerun(Console& console) {
    TextWriter& output = console.output();
    output.line();
    output.line("Type r and RETURN to rerun");

    TextReader& input = console.input();
    // A program may stop just before the end of a line it has read; the answer is then looked for
    // on the next one.
    if (input.at_line_end())
        input.advance();
    if (input.at_end()) {
        output.line("End of data file - program terminating");
        output.line();
        return false;
    }
    const char answer = to_lower(input.current());
    // Drops the rest of the answer, so that after "run" the rerun does not read "un" as its data.
    input.skip_line();
    output.line();
    return answer == 'r';
}

// Inlined into each caller, so that the interpreter starts as quickly as it did with this in its own frame.
[[gnu::always_inline]] inline void run_on_the_clock(CommandTail& tail, Console& console,
                                                    const SchedulingPolicy& policy) {
    SystemClock clock;
    Random random{SystemClock::clock_hundredths()};
    run_session(tail, {console, clock, random, policy});
}

} // namespace

void run_session(CommandTail& tail, const Environment& environment) {
    const std::string objfile = tail.bind_parameter("OBJFILE");
    const std::string pmdfile = tail.bind_parameter("PMDFILE");
    write_interpreter_banner(environment.console.output(), environment.policy);

    // Has to come before the next line, which already opens the report file for output.
    refuse_to_overwrite(objfile, pmdfile);
    OutputFile{pmdfile}.close();
    InputFile object = open_object_file(objfile);
    const ObjRecord record = load_object_file(object);

    try {
        // Each pass builds its Program from the const record, so a rerun needs no second reading
        // of the object file.
        do
            run_once(Program{record}, pmdfile, environment);
        while (user_wants_rerun(environment.console));
    } catch (const MalformedProgram&) {
        // Covers both building the Program and running it, and puts the failure down to the object
        // file.
        throw FileError{objfile, failures::data_format};
    }
}

void run_live_session(CommandTail& tail, Console& console, SchedulingPolicy policy) {
    run_on_the_clock(tail, console, policy);
}

// ConsoleBody has no parameter for the policy, so the closure carries a copy.
int run_interpreter(int argc, const char* const* argv, SchedulingPolicy policy) {
    return run_console_program(
        argc, argv, [policy](CommandTail& tail, Console& console) { run_on_the_clock(tail, console, policy); });
}

} // namespace zelvan::interpreter
