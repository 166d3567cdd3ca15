// The tables whose rows pair an enumerator with its text or code.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace zelvan {

/// An enumeration that a table of rows covers ends with `Count`, so that an enumerator added without a row is seen.
template <typename Enum>
concept CountedEnum = std::is_enum_v<Enum> && requires {
    Enum::Count;
};

/// Whether the table has a row for each enumerator before `Count`, in their order, each naming its own in the member
/// `key`. So a text or a code stands beside the name that it belongs to, two rows cannot trade places unseen, and an
/// enumerator cannot be added without its row.
template <auto key, typename Rows>
constexpr bool one_row_each_in_order(const Rows& rows) {
    using Enum = std::remove_cvref_t<decltype(rows[0].*key)>;
    static_assert(CountedEnum<Enum>, "the enumeration ends with Count");
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (rows[index].*key != static_cast<Enum>(index))
            return false;
    return rows.size() == static_cast<std::size_t>(Enum::Count);
}

/// A row that pairs an enumerator with the text that stands for it: a message, a word of the dumps.
template <CountedEnum Enum, typename Text = std::string_view>
struct TextRow {
    Enum key;
    Text text;
};

/// The same check for a table of `TextRow`s, which all name their enumerator `key`.
template <typename Enum, typename Text, std::size_t size>
constexpr bool one_row_each_in_order(const std::array<TextRow<Enum, Text>, size>& rows) {
    return one_row_each_in_order<&TextRow<Enum, Text>::key>(rows);
}

} // namespace zelvan
