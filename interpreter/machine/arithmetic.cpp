/*
 * Works out real arithmetic in double and passes each result through narrow, which halts the run
 * on a value that no single can hold. Set membership and the character check likewise halt on an
 * operand outside their range, and all of them report a fault by throwing, so a value that is
 * returned has passed its check.
 */
#include "interpreter/machine/arithmetic.h"

#include "pcode/word.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace zelvan::interpreter {

namespace {

using integers::detail::overflow_if;
using integers::detail::same_sign;

constexpr double smallest_divisor = 1e-37;

} // namespace

float reals::add(double a, double b) {
    overflow_if(same_sign(a, b) && std::abs(b) > largest_real - std::abs(a));
    return narrow(a + b);
}

float reals::subtract(double a, double b) {
    return add(a, -b);
}

float reals::multiply(double a, double b) {
    // Only two magnitudes above 1 can give a product larger than both. Testing them first also
    // keeps the division away from a zero a.
    overflow_if(std::abs(a) > 1 && std::abs(b) > 1 && std::abs(b) > largest_real / std::abs(a));
    return narrow(a * b);
}

float reals::divide(double a, double b) {
    halt_if(std::abs(b) < smallest_divisor, HaltCode::DivisionByZero);
    return narrow(a / b);
}

float reals::narrow(double value) {
    // NaN needs its own test, because every ordered comparison with it is false. The range test
    // must come before the cast, which is undefined for a double beyond the range of float.
    overflow_if(std::isnan(value) || std::abs(value) > std::numeric_limits<float>::max());
    return static_cast<float>(value);
}

int bitsets::singleton(int element) {
    halt_if(element < 0 || element >= capacity, HaltCode::BitsetOutOfBounds);
    return 1 << element;
}

// An element outside 0 to 7 halts in singleton and does not count as absent. For element 2 and set
// 5, the mask is 4 and 4 & ~5 is 0, so the answer is true.
bool bitsets::has_element(int element, int set) {
    return subset(singleton(element), set);
}

int checked_char(int code) {
    halt_if(code < 0 || code > last_char, HaltCode::IllegalCharacter);
    return code;
}

} // namespace zelvan::interpreter
