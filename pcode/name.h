// An identifier as the tables hold it: its first ten characters, padded with blanks.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace zelvan {

class Name {
public:
    static constexpr std::size_t length = 10;

    /// Ten zero bytes, as in a table entry that was never written.
    constexpr Name() = default;

    constexpr explicit Name(std::string_view text) {
        characters_.fill(' ');
        std::ranges::copy(text.substr(0, length), characters_.begin());
    }

    constexpr std::string_view padded() const { return {characters_.data(), length}; }
    constexpr std::string_view trimmed() const { return padded().substr(0, padded().find(' ')); }

    constexpr bool operator==(const Name&) const = default;

private:
    std::array<char, length> characters_{};
};

/// Stands in where a declaration has no usable name. No look-up ever finds it.
inline constexpr Name blank_name{""};

} // namespace zelvan
