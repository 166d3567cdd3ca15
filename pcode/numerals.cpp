/*
 * Converts between digits and numbers; both readers parse into 16 unsigned bits first, then refuse
 * the values their notation does not allow.
 */
#include "pcode/numerals.h"

#include <charconv>

namespace zelvan {
namespace {

std::optional<std::uint16_t> unsigned_value(std::string_view digits, int base) {
    const char* const end = digits.data() + digits.size();
    std::uint16_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    // from_chars reports an error for no digits or for more than 65535, but merely stops at a
    // foreign digit, as at the 9 of 19 in base 8.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Word> decimal_value(std::string_view digits) {
    const auto value = unsigned_value(digits, 10);
    if (!value || *value > maxint)
        return std::nullopt;
    return to_word(*value);
}

std::optional<Word> based_value(int base, std::string_view digits) {
    if (base != 2 && base != 8 && base != 16)
        return std::nullopt;
    const auto pattern = unsigned_value(digits, base);
    if (!pattern || *pattern == maxint + 1)
        return std::nullopt;
    return to_word(*pattern);
}

std::string digits_in_base(int number, int base) {
    constexpr std::string_view symbols = "0123456789ABCDEF";
    std::string digits;
    // The body runs at least once, so 0 gives "0"; 26 in base 16 yields A, then 1 before it.
    do {
        digits.insert(digits.begin(), symbols[number % base]);
        number /= base;
    } while (number > 0);
    return digits;
}

} // namespace zelvan
