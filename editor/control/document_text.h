// Plain text in a QTextDocument, character for character. The document's own conversions turn a no-break space into a
// blank and a stray CR into a line break, and an editor must not. A position is an index into the plain text.
#pragma once

#include <QString>
#include <QTextCursor>

class QTextDocument;

namespace zelvan::editor {

struct Span {
    int start = 0;
    int end = 0;

    bool empty() const { return start == end; }
    bool touches(int position) const { return start <= position && position <= end; }
    bool operator==(const Span&) const = default;
};

Span selection_of(const QTextCursor& cursor);
QTextCursor cursor_over(QTextDocument& document, Span span);

QString text_of(const QTextDocument& document);
QString selected_text(const QTextCursor& cursor);

void set_text(QTextDocument& document, const QString& text);
void replace_text(QTextDocument& document, Span span, const QString& text);

// While one lives, the document puts off its layout and its colouring, and then does them once for all the changes.
class ChangeBatch {
public:
    explicit ChangeBatch(QTextDocument& document) : cursor_{&document} { cursor_.beginEditBlock(); }
    ~ChangeBatch() { cursor_.endEditBlock(); }
    Q_DISABLE_COPY_MOVE(ChangeBatch)

private:
    QTextCursor cursor_;
};

} // namespace zelvan::editor
