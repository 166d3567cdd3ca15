/*
 * Turns source text into results held in strings, so a caller can compare them directly. Source
 * goes through `compile` to an object record, which `run` executes against an in-memory console,
 * and `outputs_of` repeats that run over the seeds. Each run builds its own reader, writer and
 * machine, so only a clock passed in by the caller can carry state between runs.
 */
#include "tests/support/workbench.h"

#include "compiler/compiler.h"
#include "interpreter/machine/machine.h"
#include "interpreter/report/post_mortem.h"

#include <stdexcept>

namespace zelvan::test {

using namespace interpreter;

namespace {

class LimitedWriter final : public TextWriter {
public:
    std::string written;

    void write(std::string_view text) override {
        constexpr std::size_t limit = 100'000;
        // The text is appended before the check, so exactly 100,000 bytes pass and one more
        // throws.
        if (written.append(text).size() > limit)
            throw TooMuchOutput{};
    }
};

std::string unread_part(TextReader& input) {
    std::string rest;
    // Consumes the reader. The line end is tested first so that it becomes \n whatever `current`
    // gives there.
    for (; !input.out_of_bytes(); input.advance())
        rest += input.at_line_end() ? '\n' : input.current();
    return rest;
}

} // namespace

Compilation compile(const std::string& source) {
    StringReader reader{source};
    StringWriter listing;
    StringWriter log;
    compiler::Compiler compiler{reader, listing, log};
    std::optional<ObjRecord> object;
    if (compiler.compile_program())
        object = compiler.fill_object_record();
    compiler.dump_tables();
    return {log.text(), listing.text(), object};
}

ObjRecord object_of(const std::string& source) {
    const Compilation compilation = compile(source);
    // The tables are dumped even after a failed compilation, so they are cut off here. Without
    // that heading, `find` gives npos and the whole listing is kept.
    if (!compilation.object)
        throw std::runtime_error{compilation.listing.substr(0, compilation.listing.find("Symbol table"))};
    return *compilation.object;
}

Outcome run(const ObjRecord& object, const Conditions& conditions) {
    StringReader input{conditions.input};
    LimitedWriter output;
    Console console{input, output};
    VirtualClock clock;
    Random random{conditions.seed};
    const Program program{object};
    Machine machine{program, {console, conditions.clock ? *conditions.clock : clock, random, conditions.policy}};
    const HaltCode haltcode = machine.interpret();

    StringWriter report;
    StringWriter gist;
    if (haltcode != HaltCode::NormalEnd)
        PostMortem{program, machine.state(), haltcode}.write_post_mortem(report, gist, conditions.policy);
    return {haltcode, output.written, report.text(), unread_part(input)};
}

std::set<std::string> outputs_of(const std::string& source, SchedulingPolicy policy, const std::string& input) {
    const ObjRecord object = object_of(source);
    std::set<std::string> outputs;
    // Compiled once, run 100 times; equal outputs merge in the set.
    for (unsigned seed = 0; seed < seed_count; ++seed)
        outputs.insert(run(object, {.input = input, .policy = policy, .seed = seed}).output);
    return outputs;
}

} // namespace zelvan::test
