// The frame around every console program: the real console, the command tail, and the end after a file error.
#pragma once

#include "pcode/command_tail.h"
#include "pcode/console.h"

#include <functional>
#include <span>

namespace zelvan {

using ConsoleBody = std::function<void(CommandTail&, Console&)>;

/// Runs `body` and gives the exit status. It is 0 whatever went wrong, unless a FileError says otherwise: the editor
/// takes any other status to mean that the program never got going.
int run_console_program(int argc, const char* const* argv, const ConsoleBody& body);

/// The same on a console that the caller has made, with the words of the command line after the program's name.
int run_console_program(std::span<const char* const> arguments, Console& console, const ConsoleBody& body);

} // namespace zelvan
