// Arithmetic that halts the run where its result would be wrong, and the operations of bitsets.
#pragma once

#include "interpreter/machine/halt.h"
#include "pcode/word.h"

#include <cstdlib>

namespace zelvan::interpreter {

/// In the header, so that the cycle computes them where it stands.
namespace integers {

namespace detail {

inline void overflow_if(bool out_of_range) {
    halt_if(out_of_range, HaltCode::ArithmeticOverflow);
}

template <typename Number>
bool same_sign(Number a, Number b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

} // namespace detail

inline int add(int a, int b) {
    detail::overflow_if(detail::same_sign(a, b) && std::abs(a + b) > maxint);
    return a + b;
}

inline int subtract(int a, int b) {
    return add(a, -b);
}

inline int multiply(int a, int b) {
    detail::overflow_if(std::abs(a * b) > maxint);
    return a * b;
}

inline int divide(int a, int b) {
    halt_if(b == 0, HaltCode::DivisionByZero);
    detail::overflow_if(a / b > maxint);
    return a / b;
}

inline int remainder(int a, int b) {
    halt_if(b == 0, HaltCode::DivisionByZero);
    return a % b;
}

} // namespace integers

/// Each is computed in double precision, and rounded once.
namespace reals {

float add(double a, double b);
float subtract(double a, double b);
float multiply(double a, double b);
float divide(double a, double b);
/// Halts where there is no finite single for the value.
float narrow(double value);

} // namespace reals

/// Element k is bit k.
namespace bitsets {

inline constexpr int capacity = 8;

int singleton(int element);
bool has_element(int element, int set);

constexpr int difference(int a, int b) {
    return a & ~b;
}
constexpr bool subset(int a, int b) {
    return difference(a, b) == 0;
}
constexpr bool proper_subset(int a, int b) {
    return a != b && subset(a, b);
}
constexpr bool superset(int a, int b) {
    return subset(b, a);
}
constexpr bool proper_superset(int a, int b) {
    return proper_subset(b, a);
}

} // namespace bitsets

int checked_char(int code);

} // namespace zelvan::interpreter
