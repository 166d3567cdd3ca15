// Where words begin and end.
#pragma once

#include "editor/control/document_text.h"

#include <QStringView>

namespace zelvan::editor {

class Words {
public:
    Words() = default;
    explicit Words(QStringView identifier_characters) : identifier_characters_{identifier_characters} {}

    // The word that the caret is in, or at either end of.
    QString at(const QTextCursor& caret) const;
    bool is_whole(QStringView text, Span span) const;

    // The positions of the word starts on either side of the caret. The ends of a line are stops too.
    int previous(const QTextCursor& caret) const;
    int next(const QTextCursor& caret) const;

private:
    bool in_word(QStringView text, qsizetype index) const;
    int skip_left(QStringView line, int index, bool word) const;
    int skip_right(QStringView line, int index, bool word) const;

    QStringView identifier_characters_;
};

} // namespace zelvan::editor
