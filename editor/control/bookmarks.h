// Ten numbered places in the text, which move with it.
#pragma once

#include <QTextCursor>

#include <array>
#include <optional>

namespace zelvan::editor {

class Bookmarks {
public:
    // Clears the bookmark when it is on the caret's line, and otherwise puts it at the caret.
    void toggle(int number, const QTextCursor& caret);

    std::optional<QTextCursor> place(int number) const;
    // The lowest, when the line has several.
    std::optional<int> on_line(int line) const;

private:
    static constexpr int count = 10;

    bool is_on_line(int number, int line) const;

    std::array<QTextCursor, count> places_;
};

} // namespace zelvan::editor
