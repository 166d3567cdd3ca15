// The machine's one source of chance.
#pragma once

#include <random>

namespace zelvan::interpreter {

class Random {
public:
    explicit Random(unsigned seed) : generator_{seed} {}

    /// One of 0 .. count - 1: the whole part of `count` times a fresh 15-bit fraction below 1.
    int below(int count) {
        const auto fraction = static_cast<int>(generator_() >> (std::mt19937::word_size - fraction_bits));
        return count * fraction >> fraction_bits;
    }

private:
    static constexpr int fraction_bits = 15;

    std::mt19937 generator_;
};

} // namespace zelvan::interpreter
