/*
 * Shows a program's output with the line being typed after it, and hands finished input on through
 * signals. Keys, pasted text and input methods all lead to type(), and each change of the text
 * goes through rewrite_end(), which replaces the typed tail. For that to work, typed_ has to equal
 * the end of the document exactly.
 */
#include "editor/platform/console_view.h"

#include "editor/control/appearance.h"
#include "editor/control/document_text.h"
#include "editor/control/keystrokes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

#include <utility>

namespace zelvan::editor {
namespace {

constexpr QRgb screen_colour = 0x16181C;
constexpr QRgb text_colour = 0xE2E4E8;

// A program can print a gigabyte before its statement limit stops it. These keep the window alive meanwhile.
constexpr int lines_kept = 100'000;
constexpr int longest_line = 1'000;

} // namespace

ConsoleView::ConsoleView(QWidget* parent) : QPlainTextEdit{parent} {
    QPalette colours;
    colours.setColor(QPalette::Base, screen_colour);
    colours.setColor(QPalette::Text, text_colour);
    setPalette(colours);
    setFont(fixed_font(TextSize::Normal));
    setFrameShape(NoFrame);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setMaximumBlockCount(lines_kept);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Text can be selected and copied, but only this class changes it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void ConsoleView::print(const QString& output) {
    // Read before the text grows, since new lines move the maximum. A user who has scrolled up to
    // read is left there.
    const bool following = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    rewrite_end(folded(output), typed_);
    if (following)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ConsoleView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() == Qt::ControlModifier && (key == Qt::Key_D || key == Qt::Key_Z))
        end_input();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter || is_line_feed(*event))
        type("\n");
    else if (key == Qt::Key_Backspace)
        erase_last_typed();
    else if (event->matches(QKeySequence::Paste))
        type(QGuiApplication::clipboard()->text());
    else if (const QString text = typed_text(*event); !text.isEmpty())
        type(text);
    else if (key != Qt::Key_Escape) // which would close the window, and so stop the program
        QPlainTextEdit::keyPressEvent(event);
}

void ConsoleView::inputMethodEvent(QInputMethodEvent* event) {
    type(event->commitString());
}

// Qt offers no input method for text that it may not edit, and dead keys need one.
QVariant ConsoleView::inputMethodQuery(Qt::InputMethodQuery query) const {
    return query == Qt::ImEnabled ? QVariant{input_open_} : QPlainTextEdit::inputMethodQuery(query);
}

void ConsoleView::type(const QString& text) {
    if (!input_open_)
        return;
    const QString typed = typed_ + text;
    // Just past the last line feed, or 0 without one. With "x" typed, pasting "ab\ncd" enters
    // "xab\n" and leaves "cd" to be edited.
    const qsizetype complete = typed.lastIndexOf(u'\n') + 1;
    if (complete > 0)
        enter(typed.first(complete));
    show_typed(typed.sliced(complete));
}

void ConsoleView::erase_last_typed() {
    // A character outside the basic plane takes two UTF-16 units, which have to go together.
    if (!typed_.isEmpty())
        show_typed(typed_.chopped(typed_.back().isLowSurrogate() ? 2 : 1));
}

void ConsoleView::end_input() {
    if (!std::exchange(input_open_, false))
        return;
    // A copy, because enter() empties typed_ before it emits the text, and a reference to typed_
    // would then send nothing.
    enter(QString{typed_});
    emit input_ended();
}

void ConsoleView::show_typed(const QString& typed) {
    rewrite_end({}, typed);
    moveCursor(QTextCursor::End);
}

void ConsoleView::enter(const QString& text) {
    // The screen gets the folded text and the program the text as typed, without the added line
    // breaks.
    rewrite_end(folded(text), {});
    emit input_entered(text);
}

QString ConsoleView::folded(const QString& output) {
    QString lines;
    for (const QChar character : output) {
        if (character == u'\r')
            continue;
        // column_ lasts from one call to the next, so a line printed in pieces is still broken
        // after 1,000 units. A low surrogate stays with its other half, even past the limit.
        if (character != u'\n' && column_ >= longest_line && !character.isLowSurrogate()) {
            lines += u'\n';
            column_ = 0;
        }
        lines += character;
        column_ = character == u'\n' ? 0 : column_ + 1;
    }
    return lines;
}

void ConsoleView::rewrite_end(const QString& printed, const QString& typed) {
    // The count includes the document's final paragraph separator, which is not part of the text.
    const int end = document()->characterCount() - 1;
    // With "xy" typed, printing "abc" replaces "xy" by "abcxy". typed_ changes only afterwards,
    // since its old length marks what to replace.
    replace_text(*document(), {end - static_cast<int>(typed_.size()), end}, printed + typed);
    typed_ = typed;
}

} // namespace zelvan::editor
