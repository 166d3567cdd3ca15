#include "editor/toolchain/compiler_log.h"

#include "editor/toolchain/lines.h"
#include "pcode/contract.h"

namespace zelvan::editor {
namespace {

// The rest of a longer line counts as a line of its own.
constexpr qsizetype longest_piece = 99;

} // namespace

LogMarks scan_log(const QByteArray& log) {
    LogMarks marks;
    for (const QString& line : split_lines(log)) {
        for (qsizetype piece = 0; piece < line.size(); piece += longest_piece) {
            marks.errors |= line[piece] == QLatin1Char(contract::compiler_log::errors_mark);
            marks.stopped |= line[piece] == QLatin1Char(contract::compiler_log::failure_mark);
        }
    }
    return marks;
}

} // namespace zelvan::editor
