/*
 * Runs the scanner over one line at a time and turns its tokens into Qt formats. The scanner's
 * range at the end of a line is kept as that block's state, from which the next line resumes.
 */
#include "editor/control/colouring.h"

#include <QPlainTextEdit>

namespace zelvan::editor {

Colouring::Colouring(QPlainTextEdit& view, std::unique_ptr<TSyntaxHighlighter> scanner)
    : QSyntaxHighlighter{static_cast<QObject*>(nullptr)}, view_{view}, scanner_{std::move(scanner)} {
    setDocument(view.document());
    rehighlight(); // or Qt would ignore every change until the event loop next runs
}

void Colouring::highlightBlock(const QString& line) {
    // Qt gives -1 when there is no previous block, so the first line starts afresh.
    if (previousBlockState() < 0)
        scanner_->ReSetRange();
    else
        scanner_->SetRange(previousBlockState());

    for (scanner_->SetLine(line); !scanner_->EOL(); scanner_->Next()) {
        const TokenInfo token = scanner_->GetTokenInfo();
        setFormat(token.start, token.length, format_for(token.attributes));
    }
    // When this state changes, Qt colours the next line again, so an opened range spreads
    // downwards.
    setCurrentBlockState(scanner_->GetRange());
}

QTextCharFormat Colouring::format_for(const THighlightAttributes& attributes) const {
    QTextCharFormat format;
    if (attributes.foreground)
        format.setForeground(attributes.foreground->on(view_.palette()));
    if (attributes.style == FontStyle::Bold)
        format.setFontWeight(QFont::Bold);
    if (attributes.style == FontStyle::Italic)
        format.setFontItalic(true);
    return format;
}

} // namespace zelvan::editor
