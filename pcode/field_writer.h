// Lines of fixed-width fields, which most of a listing is made of, put together in place.
#pragma once

#include "pcode/text_writer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace zelvan {

/// Holds lines of fields and hands them to a writer a few kilobytes at a time. No string is built for a field, and
/// what has not been written yet is blank, so blanks cost nothing to write.
class FieldWriter {
public:
    /// A line under way. Only one may be under way at a time, and `add` takes it in.
    class Line {
    public:
        Line& text(std::string_view text) {
            std::char_traits<char>::copy(room(text.size()), text.data(), text.size());
            return *this;
        }
        Line& blanks(int count) {
            room(static_cast<std::size_t>(std::max(count, 0)));
            return *this;
        }
        /// A word that fills a width known here, such as a mnemonic, is copied in one move.
        template <std::size_t width>
        Line& word(std::string_view text) {
            if (text.size() != width)
                return left_aligned(text, static_cast<int>(width));
            std::char_traits<char>::copy(room(width), text.data(), width);
            return *this;
        }
        Line& left_aligned(std::string_view text, int width) { return this->text(text).blanks(width - size_of(text)); }
        Line& right_aligned(std::string_view text, int width) { return blanks(width - size_of(text)).text(text); }
        Line& right_aligned(int number, int width);
        Line& line_end() { return text("\n"); }

    private:
        friend class FieldWriter;

        Line(char* next, char* end) : next_{next}, end_{end} {}

        static int size_of(std::string_view text) { return static_cast<int>(text.size()); }
        char* room(std::size_t count) {
            if (count > static_cast<std::size_t>(end_ - next_))
                throw std::length_error{"a line longer than any listing has"};
            return std::exchange(next_, next_ + count);
        }

        char* next_;
        char* end_;
    };

    explicit FieldWriter(TextWriter& out) : out_{out} {
        std::char_traits<char>::assign(chars_.data(), chars_.size(), ' ');
    }
    FieldWriter(const FieldWriter&) = delete;
    FieldWriter& operator=(const FieldWriter&) = delete;

    Line line() { return {next_, chars_.data() + chars_.size()}; }
    /// Hands the lines to the writer once there may not be room for another.
    void add(const Line& line) {
        next_ = line.next_;
        if (static_cast<std::size_t>(chars_.data() + chars_.size() - next_) < longest_line)
            flush();
    }
    /// Hands over what is held, which must be done before anything else is written to the same writer.
    void flush() {
        const std::string_view lines{chars_.data(), next_};
        out_.write(lines);
        std::char_traits<char>::assign(chars_.data(), lines.size(), ' ');
        next_ = chars_.data();
    }

private:
    static constexpr std::size_t longest_line = 256;

    TextWriter& out_;
    std::array<char, 2048> chars_;
    char* next_ = chars_.data();
};

namespace field_digits {

inline bool fits(unsigned magnitude, int width) {
    static constexpr auto powers_of_ten = [] {
        std::array<unsigned long long, 11> powers{1};
        for (std::size_t exponent = 1; exponent < powers.size(); ++exponent)
            powers.at(exponent) = powers.at(exponent - 1) * 10;
        return powers;
    }();
    if (width <= 0)
        return false;
    return static_cast<std::size_t>(width) >= powers_of_ten.size() ||
           magnitude < powers_of_ten[static_cast<std::size_t>(width)];
}

inline int decimal_length(unsigned magnitude) {
    int length = 1;
    for (; magnitude >= 100; magnitude /= 100)
        length += 2;
    return magnitude >= 10 ? length + 1 : length;
}

// Two digits at a time, which halves the divisions. Gives where the digits begin.
inline char* write_before(char* end, unsigned magnitude) {
    static constexpr auto pairs = [] {
        std::array<char, 200> digits{};
        for (std::size_t pair = 0; pair < 100; ++pair) {
            digits.at(2 * pair) = static_cast<char>('0' + pair / 10);
            digits.at(2 * pair + 1) = static_cast<char>('0' + pair % 10);
        }
        return digits;
    }();
    for (; magnitude >= 100; magnitude /= 100) {
        end -= 2;
        std::char_traits<char>::copy(end, &pairs[2 * (magnitude % 100)], 2);
    }
    if (magnitude >= 10) {
        end -= 2;
        std::char_traits<char>::copy(end, &pairs[2 * magnitude], 2);
    } else {
        *--end = static_cast<char>('0' + magnitude);
    }
    return end;
}

} // namespace field_digits

inline FieldWriter::Line& FieldWriter::Line::right_aligned(int number, int width) {
    const bool negative = number < 0;
    const unsigned magnitude = negative ? 0U - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    const int sign = negative ? 1 : 0;
    const int length =
        field_digits::fits(magnitude, width - sign) ? width : field_digits::decimal_length(magnitude) + sign;
    char* const end = room(static_cast<std::size_t>(std::max(width, length))) + std::max(width, length);
    char* const first = field_digits::write_before(end, magnitude);
    if (negative)
        first[-1] = '-';
    return *this;
}

} // namespace zelvan
