// All that reaches the machine from outside.
#pragma once

#include "interpreter/concurrency/clock.h"
#include "interpreter/concurrency/random.h"
#include "pcode/console.h"

#include <string_view>

namespace zelvan::interpreter {

/// The one thing in which ufzrun and zrun differ.
struct SchedulingPolicy {
    std::string_view banner_mark;
    /// Which of the ready processes runs next, counted from the lowest.
    int (*choose)(int ready_count, Random& random);
};

inline constexpr SchedulingPolicy unfair_scheduling{"uf", [](int, Random&) { return 0; }};
inline constexpr SchedulingPolicy fair_scheduling{"", [](int count, Random& random) { return random.below(count); }};

struct Environment {
    Console& console;
    WallClock& clock;
    Random& random;
    SchedulingPolicy policy;
};

} // namespace zelvan::interpreter
