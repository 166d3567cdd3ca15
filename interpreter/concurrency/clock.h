// The time of day, and the clock of a run that follows it.
#pragma once

#include <cstdint>

namespace zelvan::interpreter {

/// Wide enough that no sleep a run has time for makes it wrap.
using Seconds = std::int64_t;

class WallClock {
public:
    virtual ~WallClock() = default;

    /// Asked after every instruction, so it has to be cheap.
    virtual Seconds now() = 0;
    virtual void sleep_until(Seconds second) = 0;
};

class SystemClock final : public WallClock {
public:
    Seconds now() override;
    void sleep_until(Seconds second) override;

    static unsigned clock_hundredths();
};

/// Counts the changes of second that it sees, so the time spent waiting for a line of input is one tick at most.
class ProgramClock {
public:
    explicit ProgramClock(WallClock& wall) : wall_{wall} {}

    /// 0 during the first instruction of a run, and at least 1 from then on.
    Seconds clockticks() const { return clockticks_; }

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
