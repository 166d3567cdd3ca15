/*
 * Takes one program from source text to tables, and from tables to an object record.
 * compile_program() lets the parser pull symbols from the scanner and fill the shared tables and
 * code. fill_object_record() and dump_tables() then read what that pass left behind, so it must
 * come first.
 */
#include "compiler/compiler.h"

#include "compiler/output/dumps.h"
#include "compiler/output/object_writer.h"
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

Compiler::Compiler(TextReader& source, TextWriter& listing, TextWriter& log)
    : listing_file_{listing}, log_{log}, listing_{listing, code_}, scanner_{source, listing_, literals_},
      code_{scanner_.previous_line()} {}

bool Compiler::compile_program() {
    listing_.write_header();
    const bool parsed = parse();
    if (parsed)
        log_.line("Compilation complete");
    log_.line();
    listing_file_.line();
    // Runs even after a failed parse, so that the listing names unimplemented mappings as well.
    const bool implemented = check_unimplemented();
    return parsed && implemented;
}

// Both kinds of stop end here as a line in the listing and a false result. Other exceptions, such
// as a FileError, pass through to the caller.
bool Compiler::parse() {
    try {
        Parser parser{scanner_, tables_, literals_, code_};
        progname_ = compile_heading(parser);
        log_.line("Compiling ", progname_.padded(), " ...");
        compile_main_block(parser);
        if (!listing_.has_errors())
            return true;
        listing_.report_errors();
    } catch (const InputFailure& failure) {
        listing_.report(failure);
    } catch (const TableFull& full) {
        listing_.report(full);
    }
    return false;
}

// The machine has no addresses to map anything to.
bool Compiler::check_unimplemented() {
    bool implemented = true;
    for (IdentIndex index = tables_.mainident(); index <= tables_.lastident(); ++index) {
        if (const IdentEntry& entry = tables_.identifier(index); entry.object == ObjectKind::Address) {
            listing_file_.line("e - ", entry.name.padded(), " address mapping not implemented");
            implemented = false;
        }
    }
    return implemented;
}

ObjRecord Compiler::fill_object_record() {
    ObjRecord record{};
    record.progname = progname_;
    translate_code(code_, record, log_);
    tables_.copy_to(record);
    literals_.copy_to(record);
    return record;
}

void Compiler::dump_tables() {
    dump_symbol_table(listing_file_, tables_);
    dump_pcode(listing_file_, code_);
}

} // namespace zelvan::compiler
