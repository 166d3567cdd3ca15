// The value of a real literal.
#pragma once

#include <string_view>

namespace zelvan::compiler {

/// A number's digits count only up to here.
inline constexpr std::size_t max_digits = 80;

/// Every step is rounded to single precision, in a fixed order: the result goes into the object file, and is not
/// always the single nearest to the digits.
class RealValue {
public:
    explicit RealValue(std::string_view integer_digits);

    void add_fraction(std::string_view digits);
    /// Applies the written exponent and the place of the point. False if the value is out of range.
    [[nodiscard]] bool scale(int exponent);

    float value() const { return value_; }

private:
    bool has_room() const;
    void append_digit(char digit);

    float value_ = 0;
    int digits_taken_ = 0; // before the point
    int decimal_exponent_ = 0;
};

} // namespace zelvan::compiler
