// Compiles and runs programs in memory, with any schedule and without waiting for the clock.
#pragma once

#include "interpreter/environment.h"
#include "interpreter/machine/halt.h"
#include "pcode/object_record.h"

#include <optional>
#include <set>
#include <string>

namespace zelvan::test {

struct Compilation {
    std::string log;
    std::string listing;
    std::optional<ObjRecord> object;
};

Compilation compile(const std::string& source);
/// Throws, showing the listing, if the program does not compile.
ObjRecord object_of(const std::string& source);

/// Stands still until somebody sleeps.
class VirtualClock : public interpreter::WallClock {
public:
    interpreter::Seconds now() override { return now_; }
    void sleep_until(interpreter::Seconds second) override { now_ = second; }

private:
    interpreter::Seconds now_ = 0;
};

struct Conditions {
    std::string input = {};
    interpreter::SchedulingPolicy policy = interpreter::unfair_scheduling;
    unsigned seed = 0;
    interpreter::WallClock* clock = nullptr; // a VirtualClock if none is given
};

/// The interpreters take their seed from the hundredths of a second, so these are all that a student can meet.
inline constexpr unsigned seed_count = 100;

struct Outcome {
    interpreter::HaltCode haltcode;
    std::string output; // of the program itself
    std::string report; // empty after a normal end
    std::string unread; // of the input, with a \n for each line end
};

/// Thrown by `run`. With wide fields, a program can write gigabytes before it reaches the statement limit.
struct TooMuchOutput {};

Outcome run(const ObjRecord& object, const Conditions& conditions = {});
/// All the different things that the program prints, over every seed, each time given the same input.
std::set<std::string> outputs_of(const std::string& source, interpreter::SchedulingPolicy policy,
                                 const std::string& input = {});

} // namespace zelvan::test
