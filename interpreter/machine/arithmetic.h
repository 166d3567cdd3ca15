// Arithmetic that halts the run where its result would be wrong, and the operations of bitsets.
#pragma once

#include "interpreter/machine/halt.h"

namespace zelvan::interpreter {

namespace integers {

int add(int a, int b);
int subtract(int a, int b);
int multiply(int a, int b);
int divide(int a, int b);
int remainder(int a, int b);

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
