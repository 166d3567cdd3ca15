#include "interpreter/concurrency/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace zelvan::interpreter {

using namespace std::chrono;

Seconds SystemClock::now() {
    return std::time(nullptr);
}

// time() is cheap because it is coarse: it can show the old second for a few milliseconds after the new one began.
void SystemClock::sleep_until(Seconds second) {
    const sys_seconds deadline{seconds{second}};
    while (now() < second)
        std::this_thread::sleep_for(std::max<nanoseconds>(deadline - system_clock::now(), 1ms));
}

unsigned SystemClock::clock_hundredths() {
    return static_cast<unsigned>(system_clock::now().time_since_epoch() % 1s / 10ms);
}

void ProgramClock::wait_until(Seconds tick) {
    if (tick <= clockticks_)
        return;
    wall_.sleep_until(lastsecond_ + tick - clockticks_);
    lastsecond_ = wall_.now();
    clockticks_ = tick;
}

} // namespace zelvan::interpreter
