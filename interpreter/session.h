// ufzrun and zrun as programs: load the object file once, and run it for as long as the user asks for more.
#pragma once

#include "interpreter/environment.h"
#include "pcode/command_tail.h"

namespace zelvan::interpreter {

void run_session(CommandTail& tail, const Environment& environment);

/// A session with the real clock, and a random source seeded from it, on the console given.
void run_live_session(CommandTail& tail, Console& console, SchedulingPolicy policy);

/// A session with the real console and the real clock. Gives the exit status.
int run_interpreter(int argc, const char* const* argv, SchedulingPolicy policy);

} // namespace zelvan::interpreter
