#include "compiler/driver.h"

#include "compiler/compiler.h"
#include "pcode/files.h"
#include "pcode/object_file.h"

namespace zelvan::compiler {
namespace {

void report_failure(TextWriter& log) {
    constexpr std::string_view message = "Compilation errors - see listfile";
    const std::string rule(message.size(), '*');
    log.line(rule);
    log.line(message);
    log.line(rule);
}

} // namespace

void main_program(CommandTail& tail, Console& console) {
    const std::string progfile = tail.bind_parameter("PROGFILE");
    const std::string listfile = tail.bind_parameter("LISTFILE");
    const std::string objfile = tail.bind_parameter("OBJFILE");

    TextWriter& log = console.output();
    log.line();
    log.line();
    write_banner(log);
    log.line();

    InputFile source{progfile};
    refuse_to_overwrite(progfile, listfile);
    refuse_to_overwrite(progfile, objfile);
    OutputFile listing{listfile};

    Compiler compiler{source, listing, log};
    const bool compile_ok = compiler.compile_program();
    if (compile_ok) {
        refuse_to_overwrite(listfile, objfile);
        OutputFile object{objfile};
        write_object_file(object, compiler.fill_object_record());
    }
    compiler.dump_tables();
    listing.close();
    if (!compile_ok)
        report_failure(log);
}

} // namespace zelvan::compiler
