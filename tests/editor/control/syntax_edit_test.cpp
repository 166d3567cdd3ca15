/*
 * Drives the editor widget with simulated keys, input method events and drops, and compares its
 * text, caret and selection with small pictures. The fixture turns a picture into a loaded
 * document and back, and its table check also undoes and redoes what the keys did. Later tests
 * look at the undo history, bookmarks, searching and colouring. Within a test one editor serves
 * all cases, so a mode that a case switches on stays on unless something resets it.
 */
#include "editor/control/editing.h"
#include "editor/control/syntax_edit.h"
#include "editor/language/zlv_highlighter.h"
#include "tests/editor/support/input.h"

#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace zelvan::editor {
namespace {

using enum TChangeReason;

// In the pictures of these tests "|" is the caret, and "[" and "]" are the ends of the selection.
class SyntaxEdit : public testing::Test {
protected:
    struct Case {
        QString before;
        QString keys;
        QString after;
    };

    SyntaxEdit() {
        editor.set_highlighter(std::make_unique<TZLVHighlighter>());
        editor.set_options({.tab_width = 4});
        editor.show();
    }

    void set(QString picture) {
        // A caret is an empty selection, so both kinds of picture take one path.
        picture.replace("|", "[]");
        // The "]" is found while "[" still stands before it, hence the - 1: "a[b]c" has them at 1
        // and 3, which gives the span 1 to 2. Both places must be read before the brackets are
        // removed below.
        const Span selection{static_cast<int>(picture.indexOf(u'[')), static_cast<int>(picture.indexOf(u']')) - 1};
        editor.load(picture.remove(u'[').remove(u']'));
        editor.setTextCursor(cursor_over(*editor.document(), selection));
    }

    QString picture() const {
        const Span selection = selection_of(editor.textCursor());
        // The end goes in first, because inserting at the start would shift it by one. Which end
        // the caret is on does not show in the picture.
        return editor.text().insert(selection.end, u']').insert(selection.start, u'[').replace("[]", "|");
    }

    // Whatever the keys changed must also be undone and redone exactly.
    void check(const std::vector<Case>& cases) {
        for (const auto& [before, keys, after] : cases) {
            SCOPED_TRACE((before + " with " + keys).toStdString());
            set(before);
            const QString original = editor.text();
            press(editor, keys);
            EXPECT_EQ(picture(), after);
            const QString changed = editor.text();
            // Three undos, by both shortcuts, so the keys of a case may make at most three steps.
            // Where they made fewer, the surplus undos must change nothing, and so must the
            // surplus redos below.
            press(editor, "Ctrl+Z Alt+Backspace Ctrl+Z");
            EXPECT_EQ(editor.text(), original);
            press(editor, "Ctrl+Shift+Z Alt+Shift+Backspace Ctrl+Shift+Z");
            EXPECT_EQ(editor.text(), changed);
        }
    }

    // Builds the event by hand, because a test may need a scan code that does not follow from the
    // key.
    void send_key(int key, Qt::KeyboardModifiers modifiers, quint32 scan_code, const QString& text = {}) {
        QKeyEvent event{QEvent::KeyPress, key, modifiers, scan_code, 0, 0, text};
        QApplication::sendEvent(&editor, &event);
    }

    TSyntaxEdit editor;
};

TEST_F(SyntaxEdit, MovesAndSelects) {
    // The first case passes through the short line "x" and must come back to column 3. For the
    // word keys, "_", digits and "ñ" belong to a word.
    check({
        {"abc|d\nx\nefgh", "Down Down", "abcd\nx\nefg|h"},
        {"ab\n|c", "Left Shift+Left", "a[b]\nc"},
        {"a[b]", "Right", "ab|"},
        {"a\nb|c\nd", "Home Shift+Up", "[a\n]bc\nd"},
        {"a\nb|c\nd", "Shift+End", "a\nb[c]\nd"},
        {"a\nb|c\nd", "Ctrl+Home Ctrl+Shift+End", "[a\nbc\nd]"},
        {"|a_1 := año;", "Ctrl+Right Ctrl+Shift+Right", "a_1 := [año;]"},
        {"a_1 := b\n|", "Ctrl+Left Ctrl+Left Ctrl+Shift+Left", "[a_1 := ]b\n"},
        {"a|\nb", "Ctrl+A", "[a\nb]"},
    });
}

TEST_F(SyntaxEdit, DeletesAndUsesTheClipboard) {
    // The emoji is two UTF-16 units, and Backspace must take both. The no-break spaces must pass
    // through the clipboard without becoming plain ones. In the last case overwriting stops at the
    // end of the line: Z is added there and leaves the line break alone. The second Ins switches
    // the mode off again for what follows.
    check({
        {"a|\nb", "Del", "a|b"},
        {"a\n|b", "Backspace", "a|b"},
        {"|", "Backspace Del Ctrl+Y Ctrl+T Ctrl+Backspace", "|"},
        {"a😀|", "Backspace", "a|"},
        {"a[bc]d", "Ctrl+Del Ctrl+Del", "a|d"},
        {"one t|wo three", "Ctrl+T", "one t|three"},
        {"one two |three", "Ctrl+Backspace", "one |three"},
        {"a\nb|c\nd", "Ctrl+Y", "a\n|d"},
        {"a\nb|c", "Ctrl+Y", "a\n|"},
        {"a|bc\nd", "Ctrl+Shift+Y", "a|\nd"},
        {"[a\nb]c", "Ctrl+X End Ctrl+V", "ca\nb|"},
        {"[a]b", "Shift+Del End Shift+Ins", "ba|"},
        {"[a\u00A0]b", "Ctrl+Ins End Ctrl+V", "a\u00A0ba\u00A0|"},
        {"a|bc\nd", "Ins X Y Z Ins W", "axyzw|\nd"},
    });
}

TEST_F(SyntaxEdit, Indents) {
    // Backspace within the indentation goes back to that of the nearest line above that is
    // indented less, passing over blank ones: from 5 to 2. Tab goes to the words of the line
    // above, columns 5 and 8, and when none is left puts in a tab character. Indenting a block
    // skips empty lines and a last line of which nothing is selected; unindenting takes off at
    // most one tab width, so 5 blanks leave 1.
    check({
        {" \tab|c", "Return", " \tab\n \t|c"},
        {" | a", "Ctrl+M", " \n | a"},
        {"  a|b", "Ctrl+N", "  a|\nb"},
        {"a\n  b\n\n     c\n     |d", "Backspace", "a\n  b\n\n     c\n  |d"},
        {"a\n  b\n\t|", "Backspace", "a\n  b\n  |"},
        {"  a |", "Backspace", "  a|"},
        {"var  x: y\n\n|", "Tab Tab Tab", "var  x: y\n\n        \t|"},
        {"a[b\n\n c\n]d", "Ctrl+Shift+I", "[    ab\n\n     c\n]d"},
        {"  [a\n\t\tb\n     c]", "Ctrl+Shift+U", "[a\n\tb\n c]"},
        {"a|b", "Ctrl+Shift+I", "    a|b"},
    });
    // The cases above need these three options on, as they are by default. With them off, Return,
    // Backspace and Tab each handle a single character.
    editor.set_options({.eoAutoIndent = false, .eoAutoUnindent = false, .eoSmartTabs = false});
    check({
        {"  a|", "Return", "  a\n|"},
        {"a\n   |", "Backspace", "a\n  |"},
        {"a b\n|", "Tab", "a b\n\t|"},
    });
}

TEST_F(SyntaxEdit, PagesAndScrolls) {
    editor.load(QString{"line\n"}.repeated(500));
    press(editor, "Ctrl+PgDown");
    // The caret went to the last line that is wholly in view, and lines count from 0, so one more
    // is the number of lines on a page.
    const int page = editor.caret_line() + 1;
    EXPECT_GT(page, 1);
    EXPECT_EQ(editor.verticalScrollBar()->value(), 0);
    // One more line below the caret would not fit in the view.
    EXPECT_GT(editor.cursorRect().bottom() + editor.cursorRect().height(), editor.viewport()->height() - 2);

    press(editor, "Ctrl+PgUp PgDown PgDown PgUp");
    EXPECT_EQ(editor.caret_line(), page);
    EXPECT_EQ(editor.verticalScrollBar()->value(), page);

    // The view ends one line higher while the caret stays, so selecting up to the top of the view
    // takes in exactly one line.
    press(editor, "Ctrl+Up Ctrl+Up Ctrl+Down Ctrl+Shift+PgUp");
    EXPECT_EQ(editor.selected_text(), "line\n");
}

TEST_F(SyntaxEdit, UndoesRunsOfKeystrokesTogether) {
    // The line break ends a run of typing, so "two" is a step of its own, and the two Backspaces
    // make another.
    type(editor, "one\ntwo");
    press(editor, "Backspace Backspace");
    EXPECT_EQ(editor.history().undo_reason(), ecrDelete);
    press(editor, "Ctrl+Z");
    EXPECT_EQ(picture(), "one\ntwo|");
    EXPECT_EQ(editor.history().redo_reason(), ecrDelete);
    press(editor, "Ctrl+Z");
    EXPECT_EQ(picture(), "one\n|");

    // Moving the caret separates Y from X. Typing X drops what could still be redone, so the
    // second redo has nothing to do and the last undo takes back Y alone.
    press(editor, "X Left Y Ctrl+Z Ctrl+Shift+Z Ctrl+Shift+Z Ctrl+Z");
    EXPECT_EQ(picture(), "one\n|x");
}

TEST_F(SyntaxEdit, KeepsFifteenSteps) {
    // Each line is one step: of 17 steps 15 can be undone, which leaves 2 lines.
    type(editor, QString{"x\n"}.repeated(17));
    press(editor, QString{"Ctrl+Z "}.repeated(17));
    EXPECT_EQ(picture(), "x\nx\n|");
}

TEST_F(SyntaxEdit, GivesEachStepItsReason) {
    // Ctrl+Shift+U finds no indentation to remove, so it must leave neither a step nor a modified
    // text. The case with Ins stands last, so that no other case runs in overwrite mode.
    const std::vector<std::pair<QString, TChangeReason>> cases{
        {"End X", ecrInsert},      {"X", ecrReplace},
        {"Ctrl+X", ecrDelete},     {"Ctrl+Shift+I", ecrIndentation},
        {"Ctrl+Shift+U", ecrNone}, {"Home Ins X", ecrOverwrite},
    };
    for (const auto& [keys, reason] : cases) {
        set("[a]b");
        press(editor, keys);
        EXPECT_EQ(editor.history().undo_reason(), reason) << keys.toStdString();
        EXPECT_EQ(editor.modified(), reason != ecrNone) << keys.toStdString();
    }
}

TEST_F(SyntaxEdit, ChangesNothingWhileReadOnly) {
    editor.setReadOnly(true);
    check({{"a[b]", "X Return Del Ctrl+X Ctrl+V Ctrl+Y", "a[b]"}});
}

TEST_F(SyntaxEdit, TakesLettersFromDeadKeysAndAltGr) {
    set("[x]");
    // An accent still being composed is not part of the text; the letter committed after it
    // replaces the selection.
    QInputMethodEvent accent{"´", {}};
    QApplication::sendEvent(&editor, &accent);
    QInputMethodEvent letter;
    letter.setCommitString("á");
    QApplication::sendEvent(&editor, &letter);
    // This is the place of the 3 in the row of digits, but the key gives "#", which has to be
    // typed. With plain Alt, the Q after it must not be.
    send_key(Qt::Key_NumberSign, Qt::GroupSwitchModifier, 12, "#");
    send_key(Qt::Key_Q, Qt::AltModifier, 24, "q");
    EXPECT_EQ(picture(), "á#|");
    press(editor, "Ctrl+Z Ctrl+Z");
    EXPECT_EQ(picture(), "[x]");
}

TEST_F(SyntaxEdit, SetsBookmarksByThePlaceOfTheKey) {
    constexpr auto ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
    set("a|\nb\nc");
    // Both layouts report the same key and modifiers here, so the scan code alone tells 6 from 7.
    send_key(Qt::Key_Ampersand, ctrl_shift, 15); // 6, on a Spanish keyboard
    press(editor, "Down");
    send_key(Qt::Key_Ampersand, ctrl_shift, 16); // 7, on a US one

    // The new line at the top pushes the marked lines down, and the bookmarks go with them.
    press(editor, "Ctrl+Home Return Ctrl+7");
    EXPECT_EQ(picture(), "\na\nb|\nc");
    press(editor, "Ctrl+6");
    EXPECT_EQ(picture(), "\na|\nb\nc");
    // Setting 6 again on its own line removes it, so the last Ctrl+6 leaves the caret at the end.
    press(editor, "Ctrl+Shift+6 Ctrl+End Ctrl+6");
    EXPECT_EQ(picture(), "\na\nb\nc|");
}

TEST_F(SyntaxEdit, TakesDroppedText) {
    set("|ab");
    QMimeData dropped;
    dropped.setText("x\r\ny");
    // A point past the last line stands for the end of the text.
    const QPoint beyond_the_text = editor.viewport()->rect().center();
    QDragEnterEvent enter{beyond_the_text, Qt::CopyAction, &dropped, Qt::LeftButton, {}};
    QApplication::sendEvent(editor.viewport(), &enter);
    QDropEvent drop{beyond_the_text, Qt::CopyAction, &dropped, Qt::LeftButton, {}};
    QApplication::sendEvent(editor.viewport(), &drop);
    EXPECT_EQ(picture(), "ab[x\ny]");
    EXPECT_EQ(editor.history().undo_reason(), ecrDragCopy);

    // Positions count in the text before the move. 2 lies inside the selection, so nothing moves;
    // for 4, the two characters taken out before it must be allowed for.
    for (const auto& [position, expected] : {std::pair{0, "bcad"}, {2, "abcd"}, {4, "adbc"}}) {
        set("a[bc]d");
        Edit edit{editor.textCursor()};
        drop_selection(edit, position);
        EXPECT_EQ(editor.text(), expected);
    }
}

TEST_F(SyntaxEdit, SearchesAndReplaces) {
    struct Search {
        QString before;
        SearchOptions options;
        int count;
        QString after;
    };
    // A plain search starts behind the selection, but a replacement begins with the selected match
    // itself. The new text "abab" contains "ab" and must not be searched again, or replacing all
    // would not end. Within a selection the limit has to grow too: in "ab [ab ab] ab" it ends at
    // 8, but after the first replacement the second match stands at 8 to 10.
    const std::vector<Search> cases{
        {"[ab] AB ab", {}, 1, "ab [AB] ab"},
        {"[ab] AB ab", {.soMatchCase = true}, 1, "ab AB [ab]"},
        {"|ab_ cab ab", {.soWholeWord = true}, 1, "ab_ cab [ab]"},
        {"ab cab [ab]", {.soBackwards = true, .soWholeWord = true}, 1, "[ab] cab ab"},
        {"ab a|b", {}, 0, "ab a|b"},
        {"ab a|b", {.soEntireScope = true}, 1, "[ab] ab"},
        {"|ab ab", {.soBackwards = true, .soEntireScope = true}, 1, "ab [ab]"},
        {"ab [x ab a]b", {.soSelectedOnly = true}, 1, "ab x [ab] ab"},
        {"[ab] ab", {.soReplace = true}, 1, "abab| ab"},
        {"ab ab|", {.soBackwards = true, .soReplace = true}, 1, "ab |abab"},
        {"ab |ab\nab.", {.soReplace = true, .soReplaceAll = true}, 2, "ab abab\nabab|."},
        {"ab [ab ab] ab", {.soReplace = true, .soReplaceAll = true, .soSelectedOnly = true}, 2, "ab abab abab| ab"},
        {"ab ab| ab", {.soBackwards = true, .soReplace = true, .soReplaceAll = true}, 2, "|abab abab ab"},
    };
    for (const auto& [before, options, count, after] : cases) {
        set(before);
        const QString original = editor.text();
        EXPECT_EQ(editor.search_replace("ab", "abab", options), count) << before.toStdString();
        EXPECT_EQ(picture(), after);
        // A single undo must take back all the replacements of one call.
        press(editor, "Ctrl+Z");
        EXPECT_EQ(editor.text(), original);
    }
}

TEST_F(SyntaxEdit, RecoloursTheLinesBelowWhenACommentOpensOrThePaletteChanges) {
    // Read anew at each call, since colouring replaces the formats of the line.
    const auto second_line = [&] { return editor.document()->lastBlock().layout()->formats().value(0).format; };
    set("|\nbegin");
    EXPECT_EQ(second_line().foreground().color(), QColor{"navy"});
    EXPECT_EQ(second_line().fontWeight(), QFont::Bold);

    type(editor, "{");
    EXPECT_EQ(second_line().foreground().color(), QColor{"green"});
    EXPECT_TRUE(second_line().fontItalic());

    // On a dark palette the dark green would be hard to read, so the colour must turn light
    // without any change to the text.
    editor.setPalette(QPalette{Qt::black});
    EXPECT_GT(second_line().foreground().color().lightnessF(), 0.5F);
}

} // namespace
} // namespace zelvan::editor
