/*
 * Keeps the timers sorted by waketime in a vector; reading or taking the earliest needs a queue
 * that is not empty.
 */
#include "interpreter/concurrency/timer_queue.h"

#include <algorithm>

namespace zelvan::interpreter {

void TimerQueue::insert(Timer timer) {
    // Into 5, 7, 9 a new 7 goes third.
    timers_.insert(std::ranges::upper_bound(timers_, timer.waketime, {}, &Timer::waketime), timer);
}

void TimerQueue::remove(Slot slot) {
    std::erase_if(timers_, [slot](const Timer& timer) { return timer.slot == slot; });
}

Timer TimerQueue::take_earliest() {
    const Timer timer = timers_.front();
    timers_.erase(timers_.begin());
    return timer;
}

} // namespace zelvan::interpreter
