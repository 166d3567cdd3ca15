/*
 * Reads the source a line at a time into a buffer, expands TABs, and passes the line to the
 * listing before the scanner gets its first character.
 */
#include "compiler/source/source_reader.h"

namespace zelvan::compiler {
namespace {

constexpr std::size_t max_columns = 120;
constexpr std::size_t tab_width = 3;
static_assert(max_columns % tab_width == 0, "a TAB must not reach past the last column");

} // namespace

void SourceReader::read_line() {
    if (source_.at_end())
        throw InputFailure{"program incomplete"};
    // Needs the column reached in the old line, so it comes before the reset.
    listing_.end_marker_line(column_);

    line_buffer_.clear();
    column_ = length_ = 0;
    for (;;) {
        source_.take_run(line_buffer_, max_columns, '\t');
        if (line_buffer_.size() == max_columns || source_.at_line_end())
            break;
        source_.advance(); // past the TAB
        expand_tab();
    }
    // Listed before the length check, so that an overlong line still appears.
    listing_.begin_source_line(++line_number_, line_buffer_);
    if (!source_.at_line_end())
        throw InputFailure{"input line too long"};
    listing_.end_source_line();
    line_buffer_ += source_.take();
    length_ = static_cast<int>(line_buffer_.size());
}

void SourceReader::expand_tab() {
    // With 4 characters in the buffer this adds 2 blanks, up to column 6.
    line_buffer_.append(tab_width - line_buffer_.size() % tab_width, ' ');
}

} // namespace zelvan::compiler
