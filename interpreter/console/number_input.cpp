#include "interpreter/console/number_input.h"

#include "pcode/numerals.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace zelvan::interpreter {

namespace {

bool consume(TextReader& input, char character) {
    if (to_lower(input.current()) != character)
        return false;
    input.advance();
    return true;
}

std::string take_while(TextReader& input, bool (*belongs)(char)) {
    std::string text;
    while (belongs(input.current()))
        text += input.take();
    return text;
}

int take_sign(TextReader& input) {
    return !consume(input, '+') && consume(input, '-') ? -1 : 1;
}

// Passes blanks and the sign, up to the first digit. Gives nothing if the sign is the last of the input.
std::optional<int> read_sign(TextReader& input) {
    while (!input.at_end() && input.current() == ' ')
        input.advance();
    halt_if(input.at_end(), HaltCode::ReadPastEnd);
    const int sign = take_sign(input);
    if (input.out_of_bytes())
        return std::nullopt;
    halt_if(!is_digit(input.current()), HaltCode::NumericInput);
    return sign;
}

std::optional<int> read_input_exponent(TextReader& input) {
    if (!consume(input, 'e'))
        return 0;
    const int sign = take_sign(input);
    const auto magnitude = decimal_value(take_while(input, is_digit));
    return magnitude ? std::optional{sign * *magnitude} : std::nullopt;
}

// The single nearest to digits * 10^scale, unless that is out of range.
std::optional<float> apply_scale(const std::string& digits, std::ptrdiff_t scale) {
    const std::string text = digits + "e" + std::to_string(scale);
    if (std::strtod(text.c_str(), nullptr) > largest_real)
        return std::nullopt;
    return std::strtof(text.c_str(), nullptr);
}

} // namespace

void read_integer_value(TextReader& input, Cell& variable) {
    const auto sign = read_sign(input);
    if (!sign)
        return;
    std::optional<Word> value = decimal_value(take_while(input, is_digit));
    variable = *sign * value.value_or(0);
    if (consume(input, '#')) {
        const std::string first(1, input.take()); // counts as a digit, whatever it is
        value = based_value(variable.integer(), first + take_while(input, is_letter_or_digit));
        variable = value.value_or(0);
    }
    halt_if(!value, HaltCode::NumericInput);
}

void read_real_value(TextReader& input, Cell& variable) {
    const auto sign = read_sign(input);
    if (!sign)
        return;
    while (consume(input, '0')) {
    }
    const std::string whole = take_while(input, is_digit);
    const bool has_point = consume(input, '.');
    const std::string fraction = take_while(input, is_digit);
    const auto exponent = has_point && fraction.empty() ? std::nullopt : read_input_exponent(input);

    const std::string digits = whole + fraction;
    const auto scale = exponent.value_or(0) - std::ssize(fraction);
    const bool well_formed = exponent && (scale == 0 || std::ssize(whole) + scale <= max_exponent);
    const auto value = well_formed ? apply_scale(digits, scale) : std::nullopt;

    // A faulty number leaves its bare digits in the variable, for the report to show.
    if (const auto stored = value ? value : apply_scale(digits, 0))
        variable = static_cast<float>(*sign) * *stored;
    halt_if(!value, HaltCode::NumericInput);
}

} // namespace zelvan::interpreter
