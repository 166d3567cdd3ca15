/*
 * Takes keys, mouse, input method, clipboard and drops, and turns them into caret moves or text
 * changes. Changes made by the user pass through edit(), which refuses them when read-only, runs
 * them as one batch and records a step in the control's own history. Undo and redo replay that
 * history and, like edit(), finish in finish_change, which places the caret and marks the text as
 * modified. load() bypasses all this and starts afresh.
 */
#include "editor/control/syntax_edit.h"

#include "editor/control/editing.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTextBlock>

namespace zelvan::editor {
namespace {

// Positions are computed from the length of inserted text, and a line break takes up one position
// in the document, so "\r\n" must become a single character first.
QString text_in(const QMimeData& data) {
    return data.text().replace("\r\n", "\n");
}

Grouping grouping_of(EditCommand command) {
    switch (command) {
    case EditCommand::ecTab:
    case EditCommand::ecDeleteChar:
    case EditCommand::ecDeleteLastChar: return Grouping::InRun;
    case EditCommand::ecLineBreak: return Grouping::EndsRun;
    // Paste, cut and deletion of whole words or lines, among others, are not joined to the typing
    // around them.
    default: return Grouping::Alone;
    }
}

} // namespace

TSyntaxEdit::TSyntaxEdit(QWidget* parent) : SourceView{parent} {
    // Steps are kept in history_, so Qt's own undo stack would only be a second record of the same
    // changes.
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QString TSyntaxEdit::text() const {
    return text_of(*document());
}

QString TSyntaxEdit::selected_text() const {
    // The qualifier is needed, as the member of the same name hides the free function.
    return editor::selected_text(textCursor());
}

QString TSyntaxEdit::word_at_caret() const {
    return words().at(textCursor());
}

void TSyntaxEdit::load(const QString& text) {
    clear_mark();
    clear_bookmarks();
    // Writes to the document directly, so it also works when the control is read-only and records
    // no step. The old history must go afterwards, because its steps refer to positions in the
    // previous text.
    set_text(*document(), text);
    moveCursor(QTextCursor::Start);
    clear_history();
    clear_modified();
}

void TSyntaxEdit::clear_modified() {
    modified_ = false;
    emit state_changed();
}

void TSyntaxEdit::clear_history() {
    history_.clear();
    emit state_changed();
}

void TSyntaxEdit::execute(EditCommand command) {
    switch (command) {
    case EditCommand::ecScrollUp: return scroll_by(-1);
    case EditCommand::ecScrollDown: return scroll_by(1);
    case EditCommand::ecSelectAll: return selectAll();
    case EditCommand::ecCopy: return copy();
    case EditCommand::ecPaste: return paste();
    case EditCommand::ecUndo: return undo_step();
    case EditCommand::ecRedo: return redo_step();
    // When read-only, the deletion is refused but the copy has already been made.
    case EditCommand::ecCut: copy(); return change_text(EditCommand::ecDelete);
    case EditCommand::ecToggleMode:
        setOverwriteMode(!overwriteMode());
        viewport()->update(); // the caret changes its shape
        emit setting_changed();
        return;
    // What arrives here must have a case in change_text, whose default is declared unreachable. A
    // new command needs an entry in one of the two switches.
    default: return change_text(command);
    }
}

int TSyntaxEdit::search_replace(const QString& pattern, const QString& replacement, SearchOptions options) {
    const std::vector<Span> found = find_occurrences(textCursor(), pattern, options, words());
    // All replacements run inside one edit, so a single undo takes them back together.
    if (options.soReplace)
        edit(Grouping::Alone, [&](Edit& edit) { replace_occurrences(edit, found, replacement, options); });
    else if (!found.empty())
        setTextCursor(cursor_over(*document(), found.front()));
    return static_cast<int>(found.size());
}

bool TSyntaxEdit::event(QEvent* event) {
    // QPlainTextEdit would claim Ctrl+A, Ctrl+Z and the like, but the window's shortcuts come first.
    if (event->type() == QEvent::ShortcutOverride) {
        event->ignore();
        return false;
    }
    if (event->type() == QEvent::ReadOnlyChange)
        emit setting_changed();
    return SourceView::event(event);
}

void TSyntaxEdit::keyPressEvent(QKeyEvent* event) {
    // The type held in the variant selects the overload of perform. An ignored key goes on to the
    // parent widget.
    if (const auto keystroke = keystroke_for(*event))
        std::visit([this](const auto& action) { perform(action); }, *keystroke);
    else
        event->ignore();
}

// Accented letters come this way, from the dead keys. Showing a letter still being composed changes no text.
void TSyntaxEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty())
        perform(TypeText{event->commitString()});
    else if (event->preeditString() != textCursor().block().layout()->preeditAreaText())
        change_text(EditCommand::ecDelete); // or Qt would, past the history
    // Passed on without the commit string, which has been inserted above and would otherwise go in
    // twice.
    QInputMethodEvent composing{event->preeditString(), event->attributes()};
    SourceView::inputMethodEvent(&composing);
}

void TSyntaxEdit::mousePressEvent(QMouseEvent* event) {
    // Must be read before the base class handles the press, which may change the selection.
    const Span before = selection_of(textCursor());
    SourceView::mousePressEvent(event);
    // A press on the selection is the one that leaves it as it was.
    const bool on_selection = !before.empty() && selection_of(textCursor()) == before;
    // Only remembers the place. Whether this is a drag or a plain click is not known until the
    // mouse moves.
    drag_origin_ = on_selection ? std::optional{event->pos()} : std::nullopt;
}

void TSyntaxEdit::mouseMoveEvent(QMouseEvent* event) {
    // Without a press on the selection, the base class selects as usual. With one, moves shorter
    // than the drag distance are swallowed, so that a slight tremor does not alter the selection.
    if (!drag_origin_ || !event->buttons().testFlag(Qt::LeftButton) || !textCursor().hasSelection())
        SourceView::mouseMoveEvent(event);
    else if ((event->pos() - *drag_origin_).manhattanLength() >= QApplication::startDragDistance())
        drag_selection();
}

void TSyntaxEdit::dropEvent(QDropEvent* event) {
    QDragLeaveEvent leave; // takes the drop caret away and ends the scrolling
    dragLeaveEvent(&leave);

    const int position = cursorForPosition(event->position().toPoint()).position();
    // Only a move within this control removes the text from its old place. Drops from elsewhere,
    // and those made as a copy, insert only.
    if (event->source() == this && event->dropAction() == Qt::MoveAction) {
        edit(Grouping::Alone, [&](Edit& edit) { drop_selection(edit, position); });
    } else {
        edit(Grouping::Alone, [&](Edit& edit) { drop_copy(edit, position, text_in(*event->mimeData())); });
        // Reports a copy even if a move was proposed, so that the source does not delete its own
        // text.
        event->setDropAction(Qt::CopyAction);
    }
    event->accept();
}

QMimeData* TSyntaxEdit::createMimeDataFromSelection() const {
    auto* content = new QMimeData;
    // Copy, cut and drag all take their content from here, as plain text without formatting.
    content->setText(selected_text());
    return content;
}

void TSyntaxEdit::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        edit(Grouping::Alone, [&](Edit& edit) { edit.replace_selection(text_in(*source)); });
}

void TSyntaxEdit::perform(MoveCaret move) {
    // Read before scrolling, as the distances refer to the page that was in view.
    const Page shown = page();
    // Scrolling by the same number of lines as the caret keeps it at its height on the screen:
    // with top 20, 30 lines and the caret on 25, Page Down gives top 50 and caret 55.
    if (move.motion == Motion::ecPageUp || move.motion == Motion::ecPageDown)
        scroll_by(move.motion == Motion::ecPageUp ? -shown.lines : shown.lines);
    setTextCursor(moved(textCursor(), move, shown, words()));
}

void TSyntaxEdit::perform(GotoMarker marker) {
    // A number with no bookmark leaves the caret where it is.
    if (const auto place = bookmarks().place(marker.number))
        setTextCursor(*place);
}

void TSyntaxEdit::perform(ToggleMarker marker) {
    toggle_bookmark(marker.number);
}

void TSyntaxEdit::perform(const TypeText& typed) {
    // A selection is replaced in both modes, since overwrite covers a character only when nothing
    // is selected.
    edit(Grouping::InRun,
         [&](Edit& edit) { overwriteMode() ? overwrite(edit, typed.text) : edit.replace_selection(typed.text); });
}

void TSyntaxEdit::change_text(EditCommand command) {
    edit(grouping_of(command), [&](Edit& edit) {
        switch (command) {
        case EditCommand::ecTab: return insert_tab(edit, options());
        case EditCommand::ecLineBreak: return break_line(edit, options());
        case EditCommand::ecInsertLine: return insert_line(edit);
        case EditCommand::ecDelete: return edit.replace_selection({});
        case EditCommand::ecDeleteChar: return delete_to(edit, QTextCursor::NextCharacter);
        case EditCommand::ecDeleteLastChar: return delete_last_char(edit, options());
        case EditCommand::ecDeleteWord: return delete_to(edit, words().next(edit.caret()));
        case EditCommand::ecDeleteLastWord: return delete_to(edit, words().previous(edit.caret()));
        case EditCommand::ecDeleteLine: return delete_line(edit);
        case EditCommand::ecDeleteEOL: return delete_to(edit, QTextCursor::EndOfBlock);
        case EditCommand::ecBlockIndent: return indent_block(edit, options());
        case EditCommand::ecBlockUnindent: return unindent_block(edit, options());
        // execute has dealt with the remaining commands before it calls this.
        default: Q_UNREACHABLE();
        }
    });
}

void TSyntaxEdit::edit(Grouping grouping, const std::function<void(Edit&)>& make_changes) {
    if (isReadOnly())
        return;
    // Works on a copy of the caret, so the view's own is not set until finish_change.
    Edit edit{textCursor()};
    {
        // The inner block ends the batch before the step is taken and the caret is placed.
        const ChangeBatch batch{*document()};
        make_changes(edit);
    }
    // A command that changed nothing, such as Backspace at the very start, leaves history, caret
    // and modified state as they were.
    if (UndoStep step = edit.step(); !step.changes.empty()) {
        history_.record(std::move(step), grouping);
        finish_change(edit.caret());
    }
}

void TSyntaxEdit::undo_step() {
    // ecrNone stands for an empty history. Otherwise the span that undo returns is selected, which
    // shows what has changed.
    if (!isReadOnly() && history_.undo_reason() != TChangeReason::ecrNone)
        finish_change(cursor_over(*document(), history_.undo(*document())));
}

void TSyntaxEdit::redo_step() {
    if (!isReadOnly() && history_.redo_reason() != TChangeReason::ecrNone)
        finish_change(cursor_over(*document(), history_.redo(*document())));
}

void TSyntaxEdit::finish_change(const QTextCursor& caret) {
    setTextCursor(caret);
    // Undo and redo set this as well, even when they lead back to the text as it was loaded. Only
    // clear_modified resets it.
    modified_ = true;
    emit state_changed();
}

// The text is moved only within the control, by dropEvent; any other program gets a copy.
void TSyntaxEdit::drag_selection() {
    auto* drag = new QDrag{this};
    drag->setMimeData(createMimeDataFromSelection());
    // The result needs no handling: if the text was moved, dropEvent has already taken it from its
    // old place.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

} // namespace zelvan::editor
