// The compiler's banner, which opens both its console output and the listing.
#pragma once

#include "pcode/text_writer.h"

namespace zelvan::compiler {

/// Five lines, none of which begins with "*" or "?": the editor reads those as failure.
inline void write_banner(TextWriter& out) {
    out.line("- Zelvan for IBM PC compatibles - ");
    out.line("- Compiler Version P5.2");
    out.line();
    out.line("Written by the Zelvan team");
    out.line();
}

} // namespace zelvan::compiler
