// One compile: from a source to a listing, a log and an object record. It opens no files.
#pragma once

#include "compiler/output/listing.h"
#include "compiler/source/scanner.h"
#include "compiler/tables/code_table.h"
#include "compiler/tables/literal_pool.h"
#include "compiler/tables/tables.h"

namespace zelvan::compiler {

class Compiler final : private LineSource {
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
    int current_line() const override { return scanner_.previous_line(); }

    // Members are built in the order in which they are declared here, and each is given only those above it:
    // the listing shows the code table, and the scanner writes to the listing and enters literals in the pool.
    // The code table asks the compiler for the line of each instruction rather than holding the scanner, which
    // comes last; it asks only once parsing has begun.
    TextWriter& listing_file_;
    TextWriter& log_;
    Name progname_;
    Tables tables_;
    LiteralPool literals_;
    CodeTable code_;
    Listing listing_;
    Scanner scanner_;
};

} // namespace zelvan::compiler
