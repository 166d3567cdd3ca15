/*
 * Turns editing commands into changes on an Edit, which carries the caret and performs the
 * replacements. Whatever inserts or deletes at the caret goes through replace_selection, so these
 * functions first select what has to go. Indentation changes and drops name their spans by
 * position instead. A change reason, where one is given here, is set before the text is touched.
 * Indentation is compared in columns, not characters, so lines that mix tabs and blanks can still
 * be lined up.
 */
#include "editor/control/editing.h"

#include "editor/control/columns.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace zelvan::editor {
namespace {

QString blanks(int count) {
    return QString(count, u' ');
}

// An empty text counts as blank too, since its indentation and the text itself are both 0 long.
bool is_blank(const QString& text) {
    return indentation_of(text).size() == text.size();
}

QTextBlock first_selected_line(const QTextCursor& caret) {
    return caret.document()->findBlock(caret.selectionStart());
}

// The part of its line that lies before the caret, or before the selection.
QString text_before(const QTextCursor& caret) {
    const QTextBlock line = first_selected_line(caret);
    return line.text().left(caret.selectionStart() - line.position());
}

// Never returns the given line itself. With no text above, the result is an invalid block, whose
// text() is empty, so insert_tab can read it unchecked.
QTextBlock text_line_above(QTextBlock line) {
    do
        line = line.previous();
    while (line.isValid() && is_blank(line.text()));
    return line;
}

// The indentation of the nearest line above that is indented less than `width`.
int enclosing_indentation(const QTextBlock& line, int width, int tab_width) {
    // For a width of 8 and lines above that are indented by 8, 12 and 4, the first two are passed
    // over and the result is 4.
    for (QTextBlock above = text_line_above(line); above.isValid(); above = text_line_above(above)) {
        if (const int indentation = width_of(indentation_of(above.text()), tab_width); indentation < width)
            return indentation;
    }
    return 0;
}

// Makes `indentation`, with which `line` starts, `width` columns wide, and keeps as much of it as it can.
void reindent(Edit& edit, const QTextBlock& line, QStringView indentation, int width, int tab_width) {
    const QStringView kept = cut_to_width(indentation, width, tab_width);
    const int start = line.position() + static_cast<int>(kept.size());
    const int end = line.position() + static_cast<int>(indentation.size());
    // Suppose a tab 8 columns wide must shrink to 4 and none of it can be kept: the tab is then
    // replaced by 4 blanks. When all of the indentation is kept, the span is empty and this only
    // inserts.
    edit.replace({start, end}, blanks(width - width_of(kept, tab_width)));
}

void shift_block(Edit& edit, int columns, int tab_width) {
    const QTextCursor& caret = edit.caret();
    const bool selected = caret.hasSelection();
    const QTextBlock first = first_selected_line(caret);
    // A selection that ends at the start of a line has nothing of that line.
    const QTextBlock last = selected ? caret.document()->findBlock(caret.selectionEnd() - 1) : first;

    edit.set_reason(TChangeReason::ecrIndentation);
    // Reindenting adds and removes no lines, so the blocks held here stay valid. When `last` ends
    // the document, both sides of the test become the same invalid block.
    for (QTextBlock line = first; line != last.next(); line = line.next()) {
        const QString text = line.text();
        // Keeps blanks out of the empty lines within a selection. Without a selection, an empty
        // line is indented like any other.
        if (selected && text.isEmpty())
            continue;
        const QStringView indentation = indentation_of(text);
        // A line indented by 2 and shifted by -4 ends at 0. The indentation is a view into `text`,
        // which is a copy, so changing the line does not pull it away.
        reindent(edit, line, indentation, std::max(width_of(indentation, tab_width) + columns, 0), tab_width);
    }
    // The selection now begins at the start of its first line, so repeating the command takes in
    // the same lines. That start has not moved, because the changes all lie at or after it.
    if (selected)
        edit.select({first.position(), caret.selectionEnd()});
}

void insert_selected(Edit& edit, int position, const QString& text) {
    edit.replace({position, position}, text);
    edit.select({position, position + static_cast<int>(text.size())});
}

} // namespace

void overwrite(Edit& edit, const QString& text) {
    if (QTextCursor covered = edit.caret(); !covered.hasSelection()) {
        // At the end of a line nothing is covered, so the new text is inserted there and the line
        // break survives.
        if (!covered.atBlockEnd())
            covered.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        edit.select(selection_of(covered));
        edit.set_reason(TChangeReason::ecrOverwrite);
    }
    edit.replace_selection(text);
}

void break_line(Edit& edit, const EditOptions& options) {
    // Taken before the replacement, and only up to the caret. With the caret at column 4 of 8
    // leading blanks, the new line gets 4 copied blanks in front of the 4 that move down, 8 again.
    const QString before = options.eoAutoIndent ? text_before(edit.caret()) : QString{};
    edit.replace_selection(u'\n' + indentation_of(before).toString());
}

void insert_line(Edit& edit) {
    const int start = edit.caret().selectionStart();
    edit.replace_selection("\n");
    // The caret goes back before the new line break and so stays on its line, unlike in
    // break_line.
    edit.select({start, start});
}

void insert_tab(Edit& edit, const EditOptions& options) {
    // Measured where the selection starts, since the selection is gone by the time the blanks go
    // in.
    const int column = width_of(text_before(edit.caret()), options.tab_width);
    const QString above = text_line_above(first_selected_line(edit.caret())).text();
    const auto word = options.eoSmartTabs ? next_word_column(above, column, options.tab_width) : std::nullopt;
    // With the caret at column 4 and the next word above at column 9, 5 blanks are inserted. With
    // no such word, or with eoSmartTabs off, it is a tab character.
    edit.replace_selection(word ? blanks(*word - column) : "\t");
}

void delete_to(Edit& edit, int position) {
    // An existing selection wins, and `position` is then ignored. It may lie on either side of the
    // caret.
    if (const int caret = edit.caret().position(); !edit.caret().hasSelection())
        edit.select({caret, position});
    edit.replace_selection({});
}

void delete_to(Edit& edit, QTextCursor::MoveOperation move) {
    QTextCursor target = edit.caret();
    // Moves a copy. Where there is nowhere to go, as before the first character, the position
    // stays the same and nothing is deleted.
    target.movePosition(move);
    delete_to(edit, target.position());
}

void delete_last_char(Edit& edit, const EditOptions& options) {
    const QTextCursor& caret = edit.caret();
    const QString before = text_before(caret);
    // Unindenting needs a lone caret with nothing but blanks before it. At the start of a line the
    // ordinary deletion joins it to the line above.
    if (!options.eoAutoUnindent || caret.hasSelection() || before.isEmpty() || !is_blank(before))
        return delete_to(edit, QTextCursor::PreviousCharacter);

    // The width found is smaller than the present one, or 0, so the key takes something away.
    // After 8 blanks under a line indented by 4, one press removes 4 columns. Blanks behind the
    // caret are left alone, as only `before` is handed on.
    const int width = enclosing_indentation(caret.block(), width_of(before, options.tab_width), options.tab_width);
    edit.set_reason(TChangeReason::ecrDelete);
    reindent(edit, caret.block(), before, width, options.tab_width);
}

void delete_line(Edit& edit) {
    const QTextBlock line = edit.caret().block();
    // length() counts the line separator, hence the -1. A line of 5 characters at position 10 has
    // length 6 and the next one starts at 16, so 10 to 16 goes. The last line has no successor and
    // only loses its text.
    const int line_end = line.position() + line.length() - 1;
    edit.select({line.position(), line.next().isValid() ? line.next().position() : line_end});
    edit.replace_selection({});
}

void indent_block(Edit& edit, const EditOptions& options) {
    shift_block(edit, options.tab_width, options.tab_width);
}

void unindent_block(Edit& edit, const EditOptions& options) {
    shift_block(edit, -options.tab_width, options.tab_width);
}

void drop_copy(Edit& edit, int position, const QString& text) {
    edit.set_reason(TChangeReason::ecrDragCopy);
    insert_selected(edit, position, text);
}

void drop_selection(Edit& edit, int position) {
    const Span selection = selection_of(edit.caret());
    // Dropping the text onto itself changes nothing and leaves no step to undo.
    if (selection.touches(position))
        return;
    const QString text = selected_text(edit.caret());
    edit.set_reason(TChangeReason::ecrDragMove);
    edit.replace(selection, {});
    // Removing the selection has moved everything behind it. With 5 to 8 selected, a drop at 20
    // lands at 17, while a drop at 2 stays at 2.
    insert_selected(edit, position < selection.start ? position : position - static_cast<int>(text.size()), text);
}

} // namespace zelvan::editor
