// The interpreter's banner, which opens both a run on the console and the report.
#pragma once

#include "interpreter/environment.h"
#include "pcode/text_writer.h"

namespace zelvan::interpreter {

/// One line, without its end. The policy marks which interpreter it is.
inline void write_interpreter_banner(TextWriter& out, const SchedulingPolicy& policy) {
    out.print("- Interpreter Version P5.3", policy.banner_mark, " - ");
}

} // namespace zelvan::interpreter
