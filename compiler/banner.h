// The compiler's banner, which opens both its console output and the listing.
#pragma once

#include "pcode/contract.h"
#include "pcode/text_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zelvan::compiler {

inline constexpr auto banner = std::to_array<std::string_view>({
    "- Zelvan for IBM PC compatibles - ",
    "- Compiler Version P5.2",
    "",
    "Written by the Zelvan team",
    "",
});

// The editor would take a line of the log that shows one of its marks for a failed compile.
static_assert(std::ranges::none_of(banner, [](std::string_view line) {
    namespace log_marks = contract::compiler_log;
    return log_marks::shows_mark(line, log_marks::errors_mark) || log_marks::shows_mark(line, log_marks::failure_mark);
}));

inline void write_banner(TextWriter& out) {
    for (const std::string_view line : banner)
        out.line(line);
}

} // namespace zelvan::compiler
