// One compile: from a source to a listing, a log and an object record. It opens no files.
#pragma once

#include "compiler/output/listing.h"
#include "compiler/source/scanner.h"
#include "compiler/tables/code_table.h"
#include "compiler/tables/literal_pool.h"
#include "compiler/tables/tables.h"

namespace zelvan::compiler {

class Compiler {
public:
    Compiler(TextReader& source, TextWriter& listing, TextWriter& log);
    Compiler(const Compiler&) = delete;
    Compiler& operator=(const Compiler&) = delete;

    /// Reads and lists the program. True if it is fit to run.
    [[nodiscard]] bool compile_program();
    /// Only for a program that is fit to run.
    ObjRecord fill_object_record();
    /// Ends the listing, whatever the outcome.
    void dump_tables();

private:
    bool parse();
    bool check_unimplemented();

    // Members are built in the order in which they are declared here, and each is given only those above it, but
    // for the listing: it is given the code table below it, and asks how far the code has got only when it lists a
    // line, once parsing has begun. The scanner writes to the listing and enters literals in the pool, and the code
    // table records the scanner's line with each instruction.
    TextWriter& listing_file_;
    TextWriter& log_;
    Name progname_;
    Tables tables_;
    LiteralPool literals_;
    Listing listing_;
    Scanner scanner_;
    CodeTable code_;
};

} // namespace zelvan::compiler
