// The report of an abnormal halt: why the run stopped, where every process stood, and on what it waited.
#pragma once

#include "interpreter/concurrency/kernel.h"
#include "interpreter/machine/program.h"
#include "pcode/text_writer.h"

#include <string>

namespace zelvan::interpreter {

/// The editor reads the report by its columns.
class PostMortem {
public:
    PostMortem(const Program& program, const Kernel& state, HaltCode haltcode)
        : program_{program}, storage_{state.storage}, processes_{state.processes}, haltcode_{haltcode} {}

    /// Writes the whole report to `pmdfile`, and the gist of it to `console`.
    void write_post_mortem(TextWriter& pmdfile, TextWriter& console, const SchedulingPolicy& policy) const;

private:
    void write_halt_report(TextWriter& out) const;
    std::string place_of_halt() const;
    std::string reason() const;
    void dump_process(TextWriter& out, Slot slot) const;
    void write_suspensions(TextWriter& out, const Process& process) const;
    void write_object(TextWriter& out, Address address) const;
    void dump_globals(TextWriter& out) const;
    std::string name_of(const Process& process) const;

    const Program& program_;
    const Storage& storage_;
    const ProcessTable& processes_;
    HaltCode haltcode_;
};

} // namespace zelvan::interpreter
