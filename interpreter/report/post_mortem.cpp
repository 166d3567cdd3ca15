/*
 * Turns the state in which a run stopped into text, and changes none of it. The place and reason
 * of the halt go to both outputs; the sections on the processes and the global variables go to the
 * report file alone. Addresses kept in a process record, such as procvar and waitobj, pass through
 * object_name to become the names that the program uses. The fixed labels that come from the
 * contract namespace are shared text, so their wording is not settled here.
 */
#include "interpreter/report/post_mortem.h"

#include "interpreter/banner.h"
#include "interpreter/concurrency/rendezvous.h"
#include "interpreter/console/formats.h"
#include "interpreter/report/object_names.h"
#include "pcode/contract.h"

#include <optional>

namespace zelvan::interpreter {

namespace {

namespace report = contract::report;

std::string_view wait_kind(TypeCode type) {
    switch (type) {
    case TypeCode::Semaphore: return " (semaphore)";
    case TypeCode::Channel: return " (channel)";
    case TypeCode::Condition: return " (condition)";
    case TypeCode::Entry: return " (entry)";
    case TypeCode::Protq: return " (procedure guard)";
    default: return ""; // the name of a unit's queue says what it is
    }
}

// Nothing for a variable of a kind that the report leaves out.
std::optional<std::string> global_value(const Storage& storage, const IdentEntry& variable) {
    if (variable.object != ObjectKind::Variable)
        return std::nullopt;
    // A type without a case, such as an array or a channel, gives no value, and dump_globals then
    // skips the variable. An enumeration value comes out as its ordinal number.
    switch (variable.type) {
    case TypeCode::Integer:
    case TypeCode::Semaphore:
    case TypeCode::Enumeration: return format_value(storage[variable.adr], ValueKind::Integer);
    case TypeCode::Real: return format_value(storage[variable.adr], ValueKind::Real);
    case TypeCode::Boolean: return format_value(storage[variable.adr], ValueKind::Boolean);
    case TypeCode::Char: return std::string(1, static_cast<char>(storage[variable.adr].integer()));
    default: return std::nullopt;
    }
}

} // namespace

void PostMortem::write_post_mortem(TextWriter& pmdfile, TextWriter& console, const SchedulingPolicy& policy) const {
    pmdfile.line("Zelvan post-mortem report on ", program_.progname().trimmed());
    write_interpreter_banner(pmdfile, policy);
    pmdfile.line();
    write_halt_report(pmdfile);

    write_halt_report(console);
    console.line();
    console.line(contract::report::console_notice);

    // Until coend npr() is main_slot, so an earlier halt gives a section for the main program
    // alone. Afterwards the slots of ended processes are shown as well.
    for (Slot slot = main_slot; slot <= processes_.npr(); ++slot)
        dump_process(pmdfile, slot);
    // The main frame itself may be what did not fit.
    if (haltcode_ != HaltCode::StorageOverflow || processes_.working_slot() != main_slot)
        dump_globals(pmdfile);
}

void PostMortem::write_halt_report(TextWriter& out) const {
    out.line(report::halt_opening, place_of_halt());
    out.line(report::reason_label, reason());
    out.line();
    out.line();
}

std::string PostMortem::place_of_halt() const {
    const Slot slot = processes_.working_slot();
    const Process& process = processes_[slot];
    // end_current_process clears the flag but leaves the slot current, so a halt that comes after
    // an end and before the next switch_to is reported here.
    if (!process.active)
        return "on termination of process " + name_of(process);
    const std::string who = slot == main_slot ? "in main program " : std::string{report::in_process} + name_of(process);
    return who + std::string{report::with_pc} + std::to_string(process.pc);
}

std::string PostMortem::reason() const {
    using enum HaltCode;
    switch (haltcode_) {
    case DivisionByZero: return "division by 0";
    case InvalidIndex: return "invalid index ";
    case IllegalCharacter: return "illegal or uninitialised character";
    case StorageOverflow: return "storage overflow";
    case ReadPastEnd: return "reading past end of file";
    case Deadlock: return std::string{report::deadlock};
    case ChannelError: return "channel error";
    case ClosedGuards: return "closed guards";
    case NoQueueSlot:
    // With max_processes at 20 this reads "more than 20 processes".
    case TooManyProcesses: return "more than " + std::to_string(max_processes) + " processes";
    case StatementLimit:
        return std::string{report::statement_limit_opening} + std::to_string(statement_limit) +
               " reached (possible livelock)";
    case NoSuchProcess: return "attempt to call entry of non-existent/terminated process";
    case NoUniqueName: return "attempt to make entry on process without unique name";
    case NoCaseLabel: {
        // The selector is read from the top of the working stack, so it must still lie there when
        // the halt is raised. A selector of 7 gives "label of 7 not found in case".
        const Cell selector = processes_[processes_.working_slot()].stack.top();
        return "label of " + std::to_string(selector.integer()) + " not found in case";
    }
    case OrdinalOutOfRange: return "ordinal value out of range";
    case MultipleActivation: return "multiple activation of a process";
    case NumericInput: return "error in numeric input";
    case BitsetOutOfBounds: return "bitset value out of bounds";
    case ArithmeticOverflow: return "arithmetic overflow";
    case InitialInProcess: return "attempt to initialise semaphore from process";
    // These two are not failures and have no reason to give, so the text is empty.
    case Running:
    case NormalEnd: break;
    }
    return {};
}

void PostMortem::dump_process(TextWriter& out, Slot slot) const {
    const Process& process = processes_[slot];
    out.line(report::separator_line);
    out.line(slot == main_slot ? "Main program" : std::string{report::process_label} + name_of(process));
    out.line();
    if (process.active) {
        out.line(report::status_label, report::active);
        out.line(report::pc_label, std::to_string(process.pc));
    } else {
        // An inactive main program is waiting at coend, while an inactive process has ended.
        out.line(report::status_label, slot == main_slot ? "awaiting process termination" : "terminated");
    }
    // A waitobj of 0 can stand for no object because the cells of the store are numbered from 1. A
    // process that has only on_timer set gets no list of suspensions.
    if (process.waitobj != 0 || process.alternatives != 0 || process.termwait)
        write_suspensions(out, process);
    out.line();
    out.line();
}

void PostMortem::write_suspensions(TextWriter& out, const Process& process) const {
    out.line();
    out.line(report::suspension_heading);
    out.line();
    if (process.waitobj != 0)
        write_object(out, process.waitobj);
    // The records are read from altbase upwards, one line for each. Two channels and a timeout
    // give three lines, the timeout without a name because it has no object to look up.
    for (int index = 0; index < process.alternatives; ++index) {
        if (const AltRecord record{storage_, process.altbase, index}; record.is_timeout())
            out.line("timeout alternative");
        else
            write_object(out, record.object());
    }
    if (process.termwait)
        out.line("terminate alternative");
}

void PostMortem::write_object(TextWriter& out, Address address) const {
    // A semaphore that the program calls forks[2] is written as "forks[2] (semaphore)". For the
    // queue of a monitor or resource the text already ends with its kind, and wait_kind adds
    // nothing.
    const auto [text, type] = object_name(program_, processes_, address);
    out.line(text, wait_kind(type));
}

void PostMortem::dump_globals(TextWriter& out) const {
    out.line();
    out.line(std::string(report::separator_line.size(), report::globals_rule));
    out.line("Global variables");
    out.line();
    bool none = true;
    // The chain runs from the newest identifier to the oldest, so the variables appear in the
    // reverse of that order of entry.
    for (const int index : program_.chain(main_block)) {
        const IdentEntry& variable = program_.identifier(index);
        if (const auto value = global_value(storage_, variable)) {
            out.line(variable.name.padded(), " = ", *value);
            none = false;
        }
    }
    // Also reached when the block has variables but global_value leaves out every one of them.
    if (none)
        out.line("(None)");
}

// The name is that of the variable which started the process. It can still be found after the
// process has ended, since procvar stays until the slot is used again.
std::string PostMortem::name_of(const Process& process) const {
    return object_name(program_, processes_, process.procvar).text;
}

} // namespace zelvan::interpreter
