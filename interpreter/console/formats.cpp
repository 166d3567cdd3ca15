/*
 * Turns values into text, padded to a field. Both forms of a real go through Decimal, which takes
 * its digits from an exact expansion and rounds them once, in decimal; the formatters then ask it
 * for the places they want to show.
 */
#include "interpreter/console/formats.h"

#include "interpreter/machine/arithmetic.h"
#include "pcode/numerals.h"
#include "pcode/text_writer.h"

#include <charconv>
#include <cmath>

namespace zelvan::interpreter {

namespace {

constexpr int integer_width = 14;
constexpr int real_width = 16;
constexpr int significant_digits = 7;

/// The magnitude of a real as decimal digits, of which the first is worth 10^exponent.
class Decimal {
public:
    explicit Decimal(float value) {
        require_well_formed(std::isfinite(value));
        // No single has more digits than this, so nothing is rounded before we round.
        constexpr int exact_precision = 112;
        // The longest text, such as 1. with 112 digits and e+38, takes 118 characters, so zeros
        // remain at the end to stop atoi.
        std::array<char, exact_precision + 8> text{};
        std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific, exact_precision);
        // Takes eight digits, one more than are ever kept, so that round_to can look at the one
        // after the seventh.
        digits_.append(1, text[0]).append(&text[2], significant_digits);
        exponent_ = std::atoi(&text[exact_precision + 3]);
    }

    int exponent() const { return exponent_; }

    /// Keeps at most `count` digits. A 5 in the first that is dropped rounds up.
    void round_to(int count) {
        // The count is 0 or less when the value lies below the last place shown. At 0 the first
        // digit can still round up: 0.06 to one decimal becomes 0.1.
        count = std::min(count, significant_digits);
        const bool up = count >= 0 && digits_[count] >= '5';
        digits_.resize(std::max(count, 0));
        if (!up)
            return;
        // A 9 that is rounded up turns into a 0 and carries to the left; the 0 need not be stored,
        // since digits supplies it. 9.96 to two digits loses both its 9s and becomes a 1 with
        // exponent 1.
        while (digits_.ends_with('9'))
            digits_.pop_back();
        if (digits_.empty()) {
            digits_.push_back('1');
            ++exponent_;
        } else {
            ++digits_.back();
        }
    }

    /// The digits that are worth 10^highest down to 10^lowest.
    std::string digits(int highest, int lowest) const {
        // Places outside the stored digits read as 0, and a lowest above highest gives an empty
        // text.
        std::string text;
        for (int index = exponent_ - highest; index <= exponent_ - lowest; ++index)
            text += index >= 0 && index < std::ssize(digits_) ? digits_[index] : '0';
        return text;
    }

private:
    std::string digits_;
    int exponent_;
};

// A negative width puts the blanks on the right.
std::string in_field(std::string_view text, int width) {
    return width < 0 ? left_aligned(text, -width) : right_aligned(text, width);
}

// Booleans and chars are cut to fit their field. Nothing else is.
std::string cut_to_field(std::string_view text, std::optional<int> width) {
    // FALSE in a field of 2 or -2 becomes FA.
    return width ? in_field(text.substr(0, std::abs(*width)), *width) : std::string{text};
}

std::string format_exponent_form(float value, int width) {
    constexpr int frame_width = static_cast<int>(std::string_view{"-0.E+00"}.size());
    // A width of 16 leaves 9 decimals, of which the last three are 0 because only seven digits are
    // kept. A narrow field still gets one decimal and is exceeded.
    const int decimals = std::max(width - frame_width, 1);
    Decimal decimal{value};
    decimal.round_to(decimals + 1);
    // Read after rounding, which may have raised it: 9.96 with one decimal is 1.0E+01.
    const int exponent = decimal.exponent();

    std::string text = decimal.digits(exponent, exponent - decimals);
    text.insert(1, 1, '.').insert(0, 1, value < 0 ? '-' : ' ');
    return text.append(exponent < 0 ? "E-" : "E+").append(right_aligned(std::to_string(std::abs(exponent)), 2, '0'));
}

std::string format_bitset(int set, int width) {
    // Masks off the bits above the capacity. Bit 0 is shown rightmost, and leading zeros keep the
    // length fixed.
    constexpr int all_elements = (1 << bitsets::capacity) - 1;
    return right_aligned(right_aligned(digits_in_base(set & all_elements, 2), bitsets::capacity, '0'), width);
}

} // namespace

std::string format_value(Cell value, ValueKind kind, std::optional<int> width) {
    switch (kind) {
    case ValueKind::Boolean: return cut_to_field(value.boolean() ? "TRUE" : "FALSE", width);
    case ValueKind::Char: return cut_to_field(std::string(1, static_cast<char>(checked_char(value.integer()))), width);
    case ValueKind::Real: return format_exponent_form(value.real(), width.value_or(real_width));
    case ValueKind::Bitset: return format_bitset(value.integer(), width.value_or(0));
    case ValueKind::Integer: break;
    }
    return in_field(std::to_string(value.integer()), width.value_or(integer_width));
}

std::string format_fixed_point(float value, int width, int decimals) {
    decimals = std::max(decimals, 0);
    Decimal decimal{value};
    // The digits before the point plus the decimals: 123.456 with 2 decimals has exponent 2, keeps
    // 5 digits and gives 123.46.
    decimal.round_to(decimal.exponent() + 1 + decimals);

    std::string text = value < 0 ? "-" : "";
    // At least one digit stands before the point. With 0 decimals nothing follows it, but the
    // point stays.
    text.append(decimal.digits(std::max(decimal.exponent(), 0), 0)).append(".").append(decimal.digits(-1, -decimals));
    return in_field(text, width);
}

std::string format_in_base(int value, int base) {
    constexpr int octal_width = 11;
    constexpr int hexadecimal_width = 8;
    std::string text = base == 8 ? right_aligned(digits_in_base(std::abs(value), 8), octal_width, '0')
                                 : right_aligned(digits_in_base(std::abs(value), 16), hexadecimal_width, '0');
    // The sign replaces the first digit, so the length stays the same: -8 in octal is -0000000010.
    if (value < 0)
        text.front() = '-';
    return text;
}

} // namespace zelvan::interpreter
