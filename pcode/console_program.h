// The frame around every console program: the real console, the command tail, and the end after a file error.
#pragma once

#include "pcode/command_tail.h"
#include "pcode/console.h"

#include <functional>

namespace zelvan {

/// Runs `body` and gives the exit status. It is 0 whatever went wrong, unless a FileError says otherwise: the editor
/// takes any other status to mean that the program never got going.
int run_console_program(int argc, const char* const* argv, const std::function<void(CommandTail&, Console&)>& body);

} // namespace zelvan
