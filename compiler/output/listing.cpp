#include "compiler/output/listing.h"

#include "compiler/banner.h"
#include "pcode/contract.h"

#include <array>
#include <utility>

namespace zelvan::compiler {
namespace {

// The columns before the text of a source line: its number, and the code index at which its code begins.
namespace columns {

constexpr int line_number = 5;
constexpr int code_index = 5;

} // namespace columns

// A marker line opens with a marker in each of those columns, and so its marks stand under the text.
constexpr auto marker_opening = [] {
    std::array<char, columns::line_number + 1 + columns::code_index> opening{};
    opening.fill(contract::listing::marker);
    return opening;
}();

constexpr auto listing_title = std::to_array<std::string_view>({"Compiler listing", ""});
static_assert(banner.size() + listing_title.size() == contract::listing::header_lines);

} // namespace

void Listing::write_header() {
    write_banner(out_);
    for (const std::string_view line : listing_title)
        out_.line(line);
}

void Listing::begin_source_line(int line_number, std::string_view text) {
    auto line = fields_.line();
    line.right_aligned(line_number, columns::line_number).blanks(1);
    fields_.add(line.right_aligned(code_.code_count(), columns::code_index).blanks(1).text(text));
    fields_.flush();
}

void Listing::mark_error(CompileError error, int column) {
    if (error_column_ == 0)
        out_.print(std::string_view{marker_opening.data(), marker_opening.size()});
    if (column <= error_column_)
        return;

    // The caret stands under the last character of the symbol, but an illegal character is still the lookahead.
    const std::string caret =
        contract::listing::caret + right_aligned(static_cast<int>(error), contract::listing::error_number_width);
    const int end_column = column + static_cast<int>(caret.size());
    out_.print(
        right_aligned(error == CompileError::IllegalCharacter ? caret : caret + " ", end_column - error_column_));
    error_column_ = end_column;
    error_set_.set(static_cast<std::size_t>(error));
}

void Listing::mark_skipped(int column) {
    if (!std::exchange(skipping_, false))
        return;
    for (; error_column_ < column; ++error_column_)
        out_.print("-");
}

void Listing::end_marker_line(int column) {
    if (error_column_ == 0)
        return;
    mark_skipped(column);
    out_.line();
    error_column_ = 0;
}

void Listing::report_errors() {
    end_marker_line(error_column_);
    print_error_summary();
}

void Listing::report(InputFailure failure) {
    out_.line();
    print_error_summary();
    out_.line("FATAL ERROR - ", failure.reason);
}

void Listing::report(TableFull full) {
    out_.line();
    print_error_summary();
    out_.line();
    out_.line("FATAL ERROR - compiler table for ", Name{full.word}.padded(), " is too small");
}

void Listing::print_error_summary() {
    out_.line();
    out_.line(" Error diagnostics");
    out_.line();
    for (const auto& [error, text] : error_messages)
        if (const auto number = static_cast<std::size_t>(error); error_set_.test(number))
            out_.line("E", std::to_string(number), " - ", text);
}

} // namespace zelvan::compiler
