// Semaphores. One is a cell with its value, and keeps no queue: a signal wakes any one of those who wait.
#pragma once

#include "interpreter/concurrency/kernel.h"

namespace zelvan::interpreter {

void wait_semaphore(Kernel& kernel);
void signal_semaphore(Kernel& kernel);
void initialise_semaphore(Kernel& kernel);

} // namespace zelvan::interpreter
