#include "pcode/console_program.h"

#include "pcode/file_error.h"
#include "pcode/files.h"

namespace zelvan {
namespace {

// Inlined into each caller, so that the programs start as quickly as with a frame of their own.
[[gnu::always_inline]] inline int run_on(std::span<const char* const> arguments, Console& console,
                                         const ConsoleBody& body) {
    CommandTail tail{arguments, console};
    try {
        body(tail, console);
        return 0;
    } catch (const FileError& error) {
        try {
            report_file_error(console.output(), error);
        } catch (const FileError&) {
            // The console itself has failed, so there is nobody left to tell.
        }
        return error.exit_status;
    }
}

} // namespace

int run_console_program(int argc, const char* const* argv, const ConsoleBody& body) {
    InputFile keyboard{console_device};
    OutputFile screen{console_device};
    Console console{keyboard, screen};
    return run_on(std::span{argv, argv + argc}.subspan(argc > 0 ? 1 : 0), console, body);
}

int run_console_program(std::span<const char* const> arguments, Console& console, const ConsoleBody& body) {
    return run_on(arguments, console, body);
}

} // namespace zelvan
