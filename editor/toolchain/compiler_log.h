// What the compiler's console output says about a compile. Its exit status says nothing.
#pragma once

#include <QByteArray>

namespace zelvan::editor {

struct LogMarks {
    bool errors = false;  // the source has errors, which the listing marks
    bool stopped = false; // the compiler gave up on a file

    bool operator==(const LogMarks&) const = default;
};

LogMarks scan_log(const QByteArray& log);

} // namespace zelvan::editor
