// The tables whose rows pair an enumerator with its text or code.
#pragma once

#include <cstddef>

namespace zelvan::compiler {

/// Whether the table has a row for each enumerator up to `last`, in their order, each naming its own in the member
/// `key`. So a text or a code stands beside the name that it belongs to, and two rows cannot trade places unseen.
template <auto key, typename Rows, typename Enum>
constexpr bool one_row_each_in_order(const Rows& rows, Enum last) {
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (rows[index].*key != static_cast<Enum>(index))
            return false;
    return rows.size() == static_cast<std::size_t>(last) + 1;
}

} // namespace zelvan::compiler
