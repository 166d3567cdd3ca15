// The time of day, and the clock of a run that follows it.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

namespace zelvan::interpreter {

/// Wide enough that no sleep a run has time for makes it wrap.
using Seconds = std::int64_t;

class WallClock {
public:
    WallClock() = default;
    WallClock(const WallClock&) = delete;
    WallClock& operator=(const WallClock&) = delete;
    virtual ~WallClock() = default;

    /// Whether the second that `now` gave last may have passed. Tested after every instruction, so it is a flag and
    /// not a call. A clock that cannot tell leaves it raised, and is asked after every instruction.
    bool stale() const { return stale_.load(std::memory_order_relaxed); }
    /// For whoever needs the end of the instruction to look at the clock, whether or not the second has changed.
    void mark_stale() { stale_.store(true, std::memory_order_relaxed); }

    virtual Seconds now() = 0;
    virtual void sleep_until(Seconds second) = 0;

protected:
    /// Before reading the time, so that a second which begins during the reading is not lost.
    void mark_fresh() { stale_.store(false, std::memory_order_relaxed); }

    /// Lock-free, so that a signal handler may raise it.
    std::atomic<bool> stale_{true};
    static_assert(std::atomic<bool>::is_always_lock_free);
};

/// Told by a timer signal at every whole second of the time of day, so a run reads the time once a second.
class SystemClock final : public WallClock {
public:
    SystemClock();
    ~SystemClock() override;

    Seconds now() override;
    void sleep_until(Seconds second) override;

    static unsigned clock_hundredths();

    /// From the timer's signal.
    void on_whole_second();

private:
    void arm_for_next_second();

    timer_t timer_{};
    bool armed_ = false; // else it stays stale, and every instruction reads the time
};

/// Counts the changes of second that it sees, so the time spent waiting for a line of input is one tick at most.
class ProgramClock {
public:
    /// The end of the first instruction looks at the wall clock.
    explicit ProgramClock(WallClock& wall) : wall_{wall} { wall_.mark_stale(); }

    /// 0 during the first instruction of a run, and at least 1 from then on.
    Seconds clockticks() const { return clockticks_; }

    /// Whether `tick_clock` has anything to do.
    bool stale() const { return wall_.stale(); }
    void mark_stale() { wall_.mark_stale(); }

    void tick_clock() {
        const Seconds second = wall_.now();
        if (second != lastsecond_ || clockticks_ == 0) {
            lastsecond_ = second;
            ++clockticks_;
        }
    }

    void wait_until(Seconds tick);

private:
    WallClock& wall_;
    Seconds clockticks_ = 0;
    Seconds lastsecond_ = 0;
};

} // namespace zelvan::interpreter
