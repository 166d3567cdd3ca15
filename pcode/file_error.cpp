/*
 * Turns errno values into the program's own failure codes and prints a failure as a report on the
 * console. The failure travels with the file name in a FileError, and the report takes it apart
 * again.
 */
#include "pcode/file_error.h"

#include "pcode/contract.h"
#include "pcode/numerals.h"

#include <cerrno>
#include <filesystem>

namespace zelvan {
namespace {

bool directory_of_exists(const std::filesystem::path& file) {
    std::error_code ignored;
    // A bare name such as a.txt has no parent and counts as found, so its ENOENT becomes
    // file_not_found.
    return !file.has_parent_path() || is_directory(file.parent_path(), ignored);
}

Failure failure_of(const std::string& file, int error_number) {
    switch (error_number) {
    case ENOENT: return directory_of_exists(file) ? failures::file_not_found : failures::path_not_found;
    case ENOTDIR: return failures::path_not_found;
    case EACCES:
    case EISDIR:
    case EPERM:
    case EROFS: return failures::protected_file;
    case EDQUOT:
    case EFBIG:
    case ENOSPC: return failures::device_full;
    // The code is derived from the errno value: 22 gives code 1052 with status 22.
    default: return failures::with_status("File system", error_number);
    }
}

} // namespace

FileError system_file_error(const std::string& file, int error_number) {
    return {file, failure_of(file, error_number)};
}

void report_file_error(TextWriter& console, const FileError& error) {
    const auto [kind, code, status] = error.failure;
    console.line();
    console.line(contract::as_text<contract::compiler_log::failure_mark>, " Error: ", kind, " error in file ",
                 error.file);
    console.print("  Error Code", right_aligned(code, 5));
    // Status 2 prints as 0002 after code 1032, while device_full has status 0 and prints its code
    // alone.
    if (status != 0)
        console.print(", Status  ", right_aligned(digits_in_base(status, 16), 4, '0'));
    console.line();
    // The layout has room for the registers at the failure. They would tell nobody anything here.
    console.line("PC = 0000: 0000; SS = 0000, FP = 0000, SP = 0000");
}

} // namespace zelvan
