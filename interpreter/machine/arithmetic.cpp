#include "interpreter/machine/arithmetic.h"

#include "pcode/word.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace zelvan::interpreter {

namespace {

constexpr double smallest_divisor = 1e-37;

void overflow_if(bool out_of_range) {
    halt_if(out_of_range, HaltCode::ArithmeticOverflow);
}

template <typename Number>
bool same_sign(Number a, Number b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

} // namespace

int integers::add(int a, int b) {
    overflow_if(same_sign(a, b) && std::abs(a + b) > maxint);
    return a + b;
}

int integers::subtract(int a, int b) {
    return add(a, -b);
}

int integers::multiply(int a, int b) {
    overflow_if(std::abs(a * b) > maxint);
    return a * b;
}

int integers::divide(int a, int b) {
    halt_if(b == 0, HaltCode::DivisionByZero);
    overflow_if(a / b > maxint);
    return a / b;
}

int integers::remainder(int a, int b) {
    halt_if(b == 0, HaltCode::DivisionByZero);
    return a % b;
}

float reals::add(double a, double b) {
    overflow_if(same_sign(a, b) && std::abs(b) > largest_real - std::abs(a));
    return narrow(a + b);
}

float reals::subtract(double a, double b) {
    return add(a, -b);
}

float reals::multiply(double a, double b) {
    overflow_if(std::abs(a) > 1 && std::abs(b) > 1 && std::abs(b) > largest_real / std::abs(a));
    return narrow(a * b);
}

float reals::divide(double a, double b) {
    halt_if(std::abs(b) < smallest_divisor, HaltCode::DivisionByZero);
    return narrow(a / b);
}

float reals::narrow(double value) {
    overflow_if(std::isnan(value) || std::abs(value) > std::numeric_limits<float>::max());
    return static_cast<float>(value);
}

int bitsets::singleton(int element) {
    halt_if(element < 0 || element >= capacity, HaltCode::BitsetOutOfBounds);
    return 1 << element;
}

bool bitsets::has_element(int element, int set) {
    return subset(singleton(element), set);
}

int checked_char(int code) {
    halt_if(code < 0 || code > last_char, HaltCode::IllegalCharacter);
    return code;
}

} // namespace zelvan::interpreter
