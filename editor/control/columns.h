// Columns as the eye sees them, counted from 0: a TAB reaches to the next tab stop.
#pragma once

#include <QStringView>

#include <optional>

namespace zelvan::editor {

// The column reached after `text`, which starts a line.
int width_of(QStringView text, int tab_width);

// The blanks and TABs that a line starts with.
QStringView indentation_of(QStringView line);

// The longest start of `text` that is no wider than `width`.
QStringView cut_to_width(QStringView text, int width, int tab_width);

// Where the first word of `line` that starts to the right of `column` does so.
std::optional<int> next_word_column(QStringView line, int column, int tab_width);

} // namespace zelvan::editor
