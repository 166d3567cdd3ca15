// One undo step in the making. Every change to the text of the control is made through one of these.
#pragma once

#include "editor/control/undo_history.h"

namespace zelvan::editor {

class Edit {
public:
    explicit Edit(const QTextCursor& caret);

    // It moves with the text around it.
    const QTextCursor& caret() const { return caret_; }
    void select(Span span);

    void replace(Span span, const QString& text);
    // Leaves the caret after the new text.
    void replace_selection(const QString& text);

    // Without this the step is an insertion, a deletion or a replacement, after what its first change does.
    void set_reason(TChangeReason reason) { step_.reason = reason; }

    UndoStep step() const;

private:
    QTextCursor caret_;
    UndoStep step_;
};

} // namespace zelvan::editor
