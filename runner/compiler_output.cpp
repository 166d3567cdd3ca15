/*
 * Picks out of the compiler's log and listing the lines worth showing. One helper cuts either text
 * into views. The log is then filtered by a test on each line, while the listing is walked once,
 * first through its source lines and then through the error summary, up to the symbol table.
 */
#include "runner/compiler_output.h"

#include "pcode/contract.h"

#include <vector>

namespace zelvan::runner {
namespace {

// A last line without a line end is a line too.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    // The views point into `text`, which must outlive them. Without a further line end, `end` is
    // npos and the rest is taken whole: "a\n\nb" gives "a", "" and "b".
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

template <typename Keep>
std::string lines_that(std::string_view text, Keep keep) {
    std::string kept;
    for (const std::string_view line : lines_of(text))
        if (keep(line))
            kept.append(line).append("\n");
    return kept;
}

} // namespace

std::string failure_lines(std::string_view log) {
    namespace layout = contract::compiler_log;
    return lines_that(log, [](std::string_view line) { return layout::shows_mark(line, layout::failure_mark); });
}

std::string warning_lines(std::string_view log) {
    return lines_that(log,
                      [](std::string_view line) { return line.starts_with(contract::compiler_log::warning_opening); });
}

std::string marked_errors(std::string_view listing) {
    namespace layout = contract::listing;
    const std::vector<std::string_view> lines = lines_of(listing);
    std::string shown;
    std::size_t index = layout::header_lines;

    std::string_view source;
    // Stops on the empty line after the source without passing it, so the summary below starts
    // with that one empty line.
    for (; index < lines.size() && !lines[index].empty(); ++index) {
        if (lines[index].starts_with(layout::marker))
            shown.append(source).append("\n").append(lines[index]).append("\n");
        else
            source = lines[index];
    }

    bool after_empty_line = false;
    for (; index < lines.size() && lines[index] != layout::symbol_table_heading; ++index) {
        const bool empty = lines[index].empty();
        if (!empty || !after_empty_line)
            shown.append(lines[index]).append("\n");
        after_empty_line = empty;
    }
    return shown;
}

} // namespace zelvan::runner
