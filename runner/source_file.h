// The file that the student names: what it holds, or why it cannot be run, in a line that says so.
#pragma once

#include <string>

#include <sys/types.h>

namespace zelvan::runner {

/// A reason to run nothing, which is shown as it stands.
struct Refusal {
    std::string message;
};

struct SourceFile {
    std::string bytes;
    dev_t device; // which, with the inode, tells the file by whatever name
    ino_t inode;
};

/// The bytes of the regular file `name`, taken as it stands: "-" is a file too. Throws a Refusal for anything else.
/// Nothing that is not a regular file is opened, and so a FIFO, which would wait for a writer, is never waited for.
SourceFile read_source(const std::string& name);

} // namespace zelvan::runner
