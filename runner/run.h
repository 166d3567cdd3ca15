// `make run`: compiles a source as the editor would give it to the compiler, shows why it does not compile or runs
// it on the console, and says where the report of each abnormal halt is.
#pragma once

#include <string>

namespace zelvan::runner {

/// Works in `folder`, where the copy of the source, the listing, the object file and the report are kept. Gives the
/// exit status: the interpreter's, or 1 when nothing ran.
int compile_and_run(const std::string& folder, const std::string& source_name);

} // namespace zelvan::runner
