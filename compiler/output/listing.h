// The part of the listing that is written while the source is read: numbered lines, error marks and their summary.
#pragma once

#include "compiler/diagnostics.h"
#include "compiler/tables/code_table.h"
#include "pcode/field_writer.h"
#include "pcode/text_writer.h"

#include <bitset>

namespace zelvan::compiler {

/// The editor reads the listing by its columns. A `column` here is that of the scanner's lookahead character.
class Listing {
public:
    Listing(TextWriter& out, const CodeTable& code) : out_{out}, code_{code}, fields_{out} {}

    void write_header();

    void begin_source_line(int line_number, std::string_view text);
    void end_source_line() { out_.line(); }

    /// An error that would overlap the mark before it is dropped altogether: it is most likely an echo of that one.
    void mark_error(CompileError error, int column);
    void begin_skip() { skipping_ = true; }
    /// Underlines what a skip has passed, as far as the line on which it began.
    void mark_skipped(int column);
    void end_marker_line(int column);

    bool has_errors() const { return error_set_.any(); }
    void report_errors();
    void report(InputFailure failure);
    void report(TableFull full);

private:
    void print_error_summary();

    TextWriter& out_;
    const CodeTable& code_;
    FieldWriter fields_;
    std::bitset<error_messages.size()> error_set_;
    int error_column_ = 0; // how far the open marker line has got; 0 while there is none
    bool skipping_ = false;
};

} // namespace zelvan::compiler
