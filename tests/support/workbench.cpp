#include "tests/support/workbench.h"

#include "compiler/compiler.h"
#include "interpreter/machine/machine.h"
#include "interpreter/report/post_mortem.h"

#include <stdexcept>

namespace zelvan::test {

using namespace interpreter;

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
    if (!compilation.object)
        throw std::runtime_error{compilation.listing.substr(0, compilation.listing.find("Symbol table"))};
    return *compilation.object;
}

Outcome run(const ObjRecord& object, const Conditions& conditions) {
    StringReader input{conditions.input};
    StringWriter output;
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
    return {haltcode, output.text(), report.text()};
}

} // namespace zelvan::test
