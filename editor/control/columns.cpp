/*
 * Converts between characters and visual columns by walking a line from its start, since the width
 * of a TAB depends on where it begins.
 */
#include "editor/control/columns.h"

#include <algorithm>

namespace zelvan::editor {
namespace {

bool is_blank(QChar character) {
    return character == u' ' || character == u'\t';
}

// With a tab width of 8, a TAB at column 5 leads to 8 and one at column 8 leads to 16. The width
// must not be 0, as it divides.
int column_after(QChar character, int column, int tab_width) {
    return character == u'\t' ? (column / tab_width + 1) * tab_width : column + 1;
}

} // namespace

int width_of(QStringView text, int tab_width) {
    int column = 0;
    for (const QChar character : text)
        column = column_after(character, column, tab_width);
    return column;
}

QStringView indentation_of(QStringView line) {
    return {line.begin(), std::ranges::find_if_not(line, is_blank)};
}

QStringView cut_to_width(QStringView text, int width, int tab_width) {
    int column = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        column = column_after(text[index], column, tab_width);
        if (column > width)
            return text.first(index);
    }
    return text;
}

std::optional<int> next_word_column(QStringView line, int column, int tab_width) {
    int reached = 0;
    bool after_blank = false;
    for (const QChar character : line) {
        // In "ab cd" the second word starts at 3, so column 0 gives 3 and column 3 gives nothing.
        if (reached > column && after_blank && !is_blank(character))
            return reached;
        after_blank = is_blank(character);
        reached = column_after(character, reached, tab_width);
    }
    return std::nullopt;
}

} // namespace zelvan::editor
