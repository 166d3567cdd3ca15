/*
 * Moves text in and out of a document through a one-for-one exchange of characters, so lengths and
 * positions are the same in both forms. Text is translated to the stored form before it is put in,
 * and back after it is read.
 */
#include "editor/control/document_text.h"

#include <QTextDocument>

#include <algorithm>
#include <array>

namespace zelvan::editor {
namespace {

struct StandIn {
    char16_t plain;
    char16_t stored;
};

// The characters at which a document would break a line are stored as unpaired surrogates, which no valid text holds.
constexpr std::array stand_ins{
    StandIn{u'\r', 0xDC00},
    StandIn{QChar::LineSeparator, 0xDC01},
    StandIn{QChar::ParagraphSeparator, 0xDC02},
    StandIn{0xFDD0, 0xDC03}, // opens a frame
    StandIn{0xFDD1, 0xDC04}, // closes a frame
    StandIn{u'\n', QChar::ParagraphSeparator},
};

QString translated(QString text, char16_t StandIn::*from, char16_t StandIn::*to) {
    bool second_of_pair = false;
    for (QChar& character : text) {
        // Half of a valid pair must stay as it is: U+1F400 is D83D DC00, and its DC00 is no stored
        // CR. Each character is looked up once, so a line feed that becomes a paragraph separator
        // is not exchanged again.
        const auto* found = std::ranges::find(stand_ins, character.unicode(), from);
        if (found != stand_ins.end() && !(second_of_pair && character.isLowSurrogate()))
            character = found->*to;
        second_of_pair = character.isHighSurrogate();
    }
    return text;
}

QString to_stored(const QString& plain) {
    return translated(plain, &StandIn::plain, &StandIn::stored);
}

QString to_plain(const QString& stored) {
    return translated(stored, &StandIn::stored, &StandIn::plain);
}

} // namespace

Span selection_of(const QTextCursor& cursor) {
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

// The anchor goes to the start and the caret to the end, whichever way the user selected.
QTextCursor cursor_over(QTextDocument& document, Span span) {
    QTextCursor cursor{&document};
    cursor.setPosition(span.start);
    cursor.setPosition(span.end, QTextCursor::KeepAnchor);
    return cursor;
}

QString text_of(const QTextDocument& document) {
    return to_plain(document.toRawText());
}

QString selected_text(const QTextCursor& cursor) {
    return to_plain(cursor.selectedText());
}

void set_text(QTextDocument& document, const QString& text) {
    document.setPlainText(to_stored(text));
}

void replace_text(QTextDocument& document, Span span, const QString& text) {
    // Inserting over a selection removes it first, and an empty span just inserts.
    cursor_over(document, span).insertText(to_stored(text));
}

} // namespace zelvan::editor
