#include "interpreter/console/number_input.h"

#include "pcode/numerals.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace zelvan::interpreter {

namespace {

// Digits are read as they come and never gathered, so that a number as long as a line of any length costs no memory.

bool consume(TextReader& input, char character) {
    if (to_lower(input.current()) != character)
        return false;
    input.advance();
    return true;
}

int take_sign(TextReader& input) {
    return !consume(input, '+') && consume(input, '-') ? -1 : 1;
}

// Passes blanks and the sign. Gives nothing if the sign is the last of the input.
std::optional<int> read_sign(TextReader& input) {
    while (!input.at_end() && input.current() == ' ')
        input.advance();
    halt_if(input.at_end(), HaltCode::ReadPastEnd);
    const int sign = take_sign(input);
    if (input.out_of_bytes())
        return std::nullopt;
    return sign;
}

// What a digit or a letter is worth in a based number; anything else is worth more than any base allows.
int digit_worth(char character) {
    if (is_digit(character))
        return character - '0';
    constexpr int worthless = 36;
    return is_letter(character) ? to_lower(character) - 'a' + 10 : worthless;
}

// The current character and all the digits after it. Nothing if they spell more than maxint.
std::optional<Word> read_digits(TextReader& input) {
    int value = 0;
    do
        value = std::min(value * 10 + digit_worth(input.take()), maxint + 1);
    while (is_digit(input.current()));
    return value > maxint ? std::nullopt : std::optional{to_word(value)};
}

// The current character and all the letters and digits after it, as a 16-bit pattern, so that 16#FFFF is -1. Nothing
// if the base is not 2, 8 or 16 (its digits are then read as hexadecimal), a digit does not belong to the base, or the
// pattern is too wide or is the top bit alone.
std::optional<Word> read_based_digits(TextReader& input, int base) {
    constexpr int widest = 0xFFFF;
    constexpr int top_bit_alone = 0x8000;
    bool faulty = base != 2 && base != 8 && base != 16;
    if (faulty)
        base = 16;
    int pattern = 0;
    do {
        const int digit = digit_worth(input.take());
        faulty = faulty || digit >= base;
        pattern = std::min(pattern * base + digit, widest + 1);
    } while (is_letter_or_digit(input.current()));
    faulty = faulty || pattern > widest || pattern == top_bit_alone;
    return faulty ? std::nullopt : std::optional{to_word(pattern)};
}

// The digits of a real that are kept, as the integer they spell. Past 10^37 no more are kept, so there are at most 39.
class Mantissa {
public:
    bool is_full() const { return compare_with_power_of_ten(max_exponent - 1) > 0; }

    // A digit that would take the value beyond 10^38 counts as a 0.
    void append(char digit) {
        if (compare_with_power_of_ten(max_exponent - 1) == 0)
            digit = '0';
        if (!digits_.empty() || digit != '0')
            digits_ += digit;
    }

    bool exceeds_largest_real(std::int64_t scale) const { return compare_with_power_of_ten(max_exponent - scale) > 0; }

    // The real nearest to value * 10^scale.
    float scaled(std::int64_t scale) const {
        return digits_.empty() ? 0.0F : std::strtof((digits_ + "e" + std::to_string(scale)).c_str(), nullptr);
    }

private:
    // Less than 0, 0 or greater than 0, as the value is below, at or above 10^exponent.
    int compare_with_power_of_ten(std::int64_t exponent) const {
        if (digits_.empty())
            return -1;
        const auto magnitude = std::ssize(digits_) - 1;
        if (exponent < 0 || magnitude != exponent)
            return magnitude > exponent ? 1 : -1;
        return digits_.find_first_not_of('0', 1) == std::string::npos && digits_[0] == '1' ? 0 : 1;
    }

    std::string digits_; // without leading zeros, so that 0 has none
};

// A fault in a real is noted and reading goes on, so that it consumes as much as a sound one and still stores a value.
class RealReader {
public:
    explicit RealReader(TextReader& input) : input_{input} {}

    float read() {
        note_fault_if(!is_digit(input_.current()));
        while (consume(input_, '0')) {
        }
        read_integer_digits();
        const bool has_point = consume(input_, '.');
        if (has_point)
            read_fraction();
        const bool has_exponent = to_lower(input_.current()) == 'e';
        if (has_exponent)
            read_input_exponent();
        if (scale_ == 0)
            return mantissa_.scaled(0);
        // Digits that were dropped need an exponent or a fraction to account for them.
        note_fault_if(!has_point && !has_exponent);
        return has_point || has_exponent ? apply_scale() : mantissa_.scaled(0);
    }

    bool faulty() const { return faulty_; }

private:
    void note_fault_if(bool fault) { faulty_ = faulty_ || fault; }

    void read_integer_digits() {
        for (; is_digit(input_.current()); input_.advance()) {
            if (mantissa_.is_full()) {
                ++scale_;
            } else {
                ++integer_digits_;
                mantissa_.append(input_.current());
            }
        }
    }

    void read_fraction() {
        note_fault_if(!is_digit(input_.current()));
        for (; is_digit(input_.current()); input_.advance()) {
            if (!mantissa_.is_full()) {
                --scale_;
                mantissa_.append(input_.current());
            }
        }
    }

    // A faulty exponent counts as none, and takes the scale of the fraction with it.
    void read_input_exponent() {
        input_.advance();
        const int sign = take_sign(input_);
        const auto exponent = is_digit(input_.current()) ? read_digits(input_) : std::nullopt;
        note_fault_if(!exponent);
        scale_ = exponent ? scale_ + sign * *exponent : 0;
    }

    // A value beyond the largest real is a fault, and keeps its digits without the scale.
    float apply_scale() {
        note_fault_if(scale_ + integer_digits_ > max_exponent);
        if (mantissa_.exceeds_largest_real(scale_)) {
            note_fault_if(true);
            return mantissa_.scaled(0);
        }
        return mantissa_.scaled(scale_);
    }

    TextReader& input_;
    Mantissa mantissa_;
    std::int64_t integer_digits_ = 0;
    std::int64_t scale_ = 0; // the power of ten that the mantissa is to be taken to
    bool faulty_ = false;
};

} // namespace

void read_integer_value(TextReader& input, Cell& variable) {
    const auto sign = read_sign(input);
    if (!sign)
        return;
    halt_if(!is_digit(input.current()), HaltCode::NumericInput);
    std::optional<Word> value = read_digits(input);
    variable = *sign * value.value_or(0);
    if (consume(input, '#')) {
        value = read_based_digits(input, variable.integer());
        variable = value.value_or(0);
    }
    halt_if(!value, HaltCode::NumericInput);
}

void read_real_value(TextReader& input, Cell& variable) {
    const auto sign = read_sign(input);
    if (!sign)
        return;
    RealReader real{input};
    variable = static_cast<float>(*sign) * real.read();
    halt_if(real.faulty(), HaltCode::NumericInput);
}

} // namespace zelvan::interpreter
