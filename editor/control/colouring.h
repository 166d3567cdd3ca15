// Ties a language's scanner to the document of a text widget.
#pragma once

#include "editor/control/syntax_highlighter.h"

#include <QSyntaxHighlighter>

#include <memory>

class QPlainTextEdit;

namespace zelvan::editor {

class Colouring : public QSyntaxHighlighter {
public:
    Colouring(QPlainTextEdit& view, std::unique_ptr<TSyntaxHighlighter> scanner);

protected:
    void highlightBlock(const QString& line) override;

private:
    QTextCharFormat format_for(const THighlightAttributes& attributes) const;

    const QPlainTextEdit& view_;
    std::unique_ptr<TSyntaxHighlighter> scanner_;
};

} // namespace zelvan::editor
