// The compiler's banner, which opens both its console output and the listing.
#pragma once

#include "pcode/text_writer.h"

#include <array>
#include <string_view>

namespace zelvan::compiler {

/// None of its lines begins with "*" or "?": the editor reads those as failure.
inline constexpr auto banner = std::to_array<std::string_view>({
    "- Zelvan for IBM PC compatibles - ",
    "- Compiler Version P5.2",
    "",
    "Written by the Zelvan team",
    "",
});

inline void write_banner(TextWriter& out) {
    for (const std::string_view line : banner)
        out.line(line);
}

} // namespace zelvan::compiler
