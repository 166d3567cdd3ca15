// A failed file operation, and the report with which it ends a console program.
#pragma once

#include "pcode/text_writer.h"

#include <string>
#include <string_view>

namespace zelvan {

struct Failure {
    std::string_view kind;
    int code;
    int status; // 0 where no system error lies behind it
};

namespace failures {

constexpr Failure with_status(std::string_view kind, int status) {
    constexpr int first_status_code = 1030;
    return {kind, first_status_code + status, status};
}

inline constexpr Failure file_name{"File name", 1027, 0};
inline constexpr Failure device_full{"Device full", 1028, 0};
inline constexpr Failure file_not_found = with_status("File not found", 2);
inline constexpr Failure path_not_found = with_status("File not found", 3);
inline constexpr Failure protected_file = with_status("Protected file", 5);
inline constexpr Failure file_in_use = with_status("File in use", 5);
inline constexpr Failure data_format = with_status("Data format", 13);
inline constexpr Failure unknown_device = with_status("Unknown device", 15);

} // namespace failures

struct FileError {
    std::string file;
    Failure failure;
    int exit_status = 0;
};

/// What an errno value means for the named file.
FileError system_file_error(const std::string& file, int error_number);

/// Its first line begins with the failure mark of the compiler's log, and no other output of the compiler does.
void report_file_error(TextWriter& console, const FileError& error);

} // namespace zelvan
