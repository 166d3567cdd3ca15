#include "pcode/console_program.h"

#include "pcode/file_error.h"
#include "pcode/files.h"

namespace zelvan {

int run_console_program(int argc, const char* const* argv, const std::function<void(CommandTail&, Console&)>& body) {
    InputFile keyboard{console_device};
    OutputFile screen{console_device};
    Console console{keyboard, screen};
    CommandTail tail{std::span{argv, argv + argc}.subspan(argc > 0 ? 1 : 0), console};
    try {
        body(tail, console);
        return 0;
    } catch (const FileError& error) {
        try {
            report_file_error(screen, error);
        } catch (const FileError&) {
            // The console itself has failed, so there is nobody left to tell.
        }
        return error.exit_status;
    }
}

} // namespace zelvan
