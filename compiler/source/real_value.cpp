/*
 * Builds one float from a literal's digits and applies the decimal exponent last. The constructor
 * takes the digits before the point, add_fraction those after it, and scale settles the exponent;
 * until scale succeeds, the value is unscaled. For "12.5" the digits give 125 with a decimal
 * exponent of -1, and scale(0) divides by 10.
 */
#include "compiler/source/real_value.h"

#include "pcode/word.h"

#include <cmath>

namespace zelvan::compiler {
namespace {

constexpr double room_for_a_digit = 1e37;

float power_of_ten(int exponent) {
    float power = 1;
    float square = 10;
    while (exponent > 0) {
        // Halves the exponent while it is even, so for 10 the factors taken are 1e2 and 1e8. Zero
        // must not get in here: it would stay even forever.
        for (; exponent % 2 == 0; exponent /= 2)
            square *= square;
        power *= square;
        --exponent;
    }
    return power;
}

} // namespace

RealValue::RealValue(std::string_view integer_digits) {
    for (std::size_t i = 0; i < integer_digits.size(); ++i) {
        if (has_room()) {
            append_digit(i < max_digits ? integer_digits[i] : '0');
            ++digits_taken_;
        } else {
            ++decimal_exponent_;
        }
    }
}

void RealValue::add_fraction(std::string_view digits) {
    for (const char digit : digits) {
        if (has_room()) {
            append_digit(digit);
            --decimal_exponent_;
        }
    }
}

bool RealValue::scale(int exponent) {
    exponent += decimal_exponent_;
    if (exponent == 0)
        return true;
    if (digits_taken_ + exponent > max_exponent)
        return false;
    if (exponent < 0) {
        // Brings the exponent within -max_exponent first, so that power_of_ten is not asked for a
        // larger power.
        for (; exponent < -max_exponent; ++exponent)
            value_ /= 10;
        value_ /= power_of_ten(-exponent);
        return true;
    }
    const float scaled = value_ * power_of_ten(exponent);
    if (!has_room() || !std::isfinite(scaled))
        return false;
    value_ = scaled;
    return true;
}

bool RealValue::has_room() const {
    return value_ <= room_for_a_digit;
}

void RealValue::append_digit(char digit) {
    const auto addend = static_cast<float>(digit - '0');
    value_ *= 10;
    if (largest_real - value_ >= addend)
        value_ += addend;
}

} // namespace zelvan::compiler
