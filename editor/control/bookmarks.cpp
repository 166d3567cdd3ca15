/*
 * Holds each bookmark as a text cursor, which Qt shifts as the document is edited; a null cursor
 * marks a number as unset.
 */
#include "editor/control/bookmarks.h"

namespace zelvan::editor {

void Bookmarks::toggle(int number, const QTextCursor& caret) {
    places_.at(number) = is_on_line(number, caret.blockNumber()) ? QTextCursor{} : caret;
    // Only the caret's position is kept, so going to a bookmark selects nothing.
    places_.at(number).clearSelection();
}

std::optional<QTextCursor> Bookmarks::place(int number) const {
    return places_.at(number).isNull() ? std::nullopt : std::optional{places_.at(number)};
}

std::optional<int> Bookmarks::on_line(int line) const {
    for (int number = 0; number < count; ++number) {
        if (is_on_line(number, line))
            return number;
    }
    return std::nullopt;
}

bool Bookmarks::is_on_line(int number, int line) const {
    return !places_.at(number).isNull() && places_.at(number).blockNumber() == line;
}

} // namespace zelvan::editor
