// What the editing keys do to the text. Whatever inserts or deletes at the caret takes a selection away first.
#pragma once

#include "editor/control/edit.h"
#include "editor/control/edit_options.h"

namespace zelvan::editor {

void overwrite(Edit& edit, const QString& text);
void break_line(Edit& edit, const EditOptions& options);
void insert_line(Edit& edit);
void insert_tab(Edit& edit, const EditOptions& options);

void delete_to(Edit& edit, int position);
void delete_to(Edit& edit, QTextCursor::MoveOperation move);
void delete_last_char(Edit& edit, const EditOptions& options);
void delete_line(Edit& edit);

// By one tab width, for the lines that the selection or the caret is on.
void indent_block(Edit& edit, const EditOptions& options);
void unindent_block(Edit& edit, const EditOptions& options);

// Both leave the text selected in its new place.
void drop_copy(Edit& edit, int position, const QString& text);
void drop_selection(Edit& edit, int position);

} // namespace zelvan::editor
