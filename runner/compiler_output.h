// What a student is shown of the compiler's log and listing: why a program did not compile, and its warnings.
#pragma once

#include <string>
#include <string_view>

namespace zelvan::runner {

/// The lines of the log that say that a file could not be read or written, each with its line end.
std::string failure_lines(std::string_view log);

/// The lines of the log that warn of something that the program will not get.
std::string warning_lines(std::string_view log);

/// Each source line that has errors with the marks under it, and then the summary of the errors, with no more than
/// one empty line in a row.
std::string marked_errors(std::string_view listing);

} // namespace zelvan::runner
