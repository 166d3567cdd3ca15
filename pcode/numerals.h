// Digits, letters and the integers spelled with them, which are the same in source text and in console input.
#pragma once

#include "pcode/word.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelvan {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool is_letter(char c) {
    return to_lower(c) >= 'a' && to_lower(c) <= 'z';
}

constexpr bool is_letter_or_digit(char c) {
    return is_letter(c) || is_digit(c);
}

/// Nothing if there are no digits, or if they spell more than maxint.
std::optional<Word> decimal_value(std::string_view digits);

/// The 16-bit pattern that `base#digits` spells, so that 16#FFFF is -1. Nothing if the base is not 2, 8 or 16, a digit
/// does not belong to it, or the pattern is too wide or is the top bit alone.
std::optional<Word> based_value(int base, std::string_view digits);

/// The digits of a number that is not negative, in a base up to 16, with capital letters.
std::string digits_in_base(int number, int base);

} // namespace zelvan
