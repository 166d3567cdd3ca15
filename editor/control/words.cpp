/*
 * Finds word limits by walking over characters that are all in a word or all outside one. The
 * queries work on the text of the caret's line and add the block's position when they give a
 * document position. The set of identifier characters is only a view, so its owner must outlive
 * this object.
 */
#include "editor/control/words.h"

#include <QTextBlock>

namespace zelvan::editor {

QString Words::at(const QTextCursor& caret) const {
    const QString line = caret.block().text();
    // In "foo + bar" a caret at 3 gives "foo"; at 4, with no word on either side, the result is
    // empty.
    const int start = skip_left(line, caret.positionInBlock(), true);
    return line.mid(start, skip_right(line, start, true) - start);
}

bool Words::is_whole(QStringView text, Span span) const {
    return !in_word(text, span.start - 1) && !in_word(text, span.end);
}

int Words::previous(const QTextCursor& caret) const {
    if (caret.atBlockStart())
        return caret.atStart() ? caret.position() : caret.position() - 1;
    const QString line = caret.block().text();
    // In "foo + bar" a caret at 6 passes " + " back to 3, then "foo" to 0.
    return caret.block().position() + skip_left(line, skip_left(line, caret.positionInBlock(), false), true);
}

int Words::next(const QTextCursor& caret) const {
    if (caret.atBlockEnd())
        return caret.atEnd() ? caret.position() : caret.position() + 1;
    const QString line = caret.block().text();
    // The order is the reverse of that in previous: from 0, past "foo" to 3, then past " + " to 6.
    return caret.block().position() + skip_right(line, skip_right(line, caret.positionInBlock(), true), false);
}

// Any letter counts, so that "año" in a comment is one word.
bool Words::in_word(QStringView text, qsizetype index) const {
    // Indexes just outside the text count as no word, which lets is_whole look beyond both ends of
    // a span.
    return index >= 0 && index < text.size() &&
           (text[index].isLetter() || identifier_characters_.contains(text[index]));
}

int Words::skip_left(QStringView line, int index, bool word) const {
    while (index > 0 && in_word(line, index - 1) == word)
        --index;
    return index;
}

int Words::skip_right(QStringView line, int index, bool word) const {
    while (index < line.size() && in_word(line, index) == word)
        ++index;
    return index;
}

} // namespace zelvan::editor
