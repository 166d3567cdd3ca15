/*
 * Goes through the whole log line by line and gathers whether either of two marks from the
 * contract shows anywhere.
 */
#include "editor/toolchain/compiler_log.h"

#include "editor/toolchain/lines.h"
#include "pcode/contract.h"

namespace zelvan::editor {

LogMarks scan_log(const QByteArray& log) {
    namespace layout = contract::compiler_log;
    LogMarks marks;
    for (const QString& line : split_lines(log)) {
        // Needs a name of its own: `text` only points into these bytes.
        const QByteArray bytes = line.toLatin1();
        const std::string_view text{bytes.data(), static_cast<std::size_t>(bytes.size())};
        marks.errors |= layout::shows_mark(text, layout::errors_mark);
        marks.stopped |= layout::shows_mark(text, layout::failure_mark);
    }
    return marks;
}

} // namespace zelvan::editor
