/*
 * Applies changes to the document and records each one with the text it removed, along with the
 * selection before and after, so that the whole can serve as one undo step.
 */
#include "editor/control/edit.h"

namespace zelvan::editor {
namespace {

TChangeReason reason_of(const Change& change) {
    if (change.removed.isEmpty())
        return TChangeReason::ecrInsert;
    return change.inserted.isEmpty() ? TChangeReason::ecrDelete : TChangeReason::ecrReplace;
}

} // namespace

Edit::Edit(const QTextCursor& caret) : caret_{caret} {
    step_.selection_before = selection_of(caret);
}

void Edit::select(Span span) {
    caret_ = cursor_over(*caret_.document(), span);
}

void Edit::replace(Span span, const QString& text) {
    if (span.empty() && text.isEmpty())
        return;
    QTextDocument& document = *caret_.document();
    // The removed text must be read before the replacement destroys it. The start is a position in
    // the text as earlier changes left it.
    step_.changes.push_back({span.start, selected_text(cursor_over(document, span)), text});
    replace_text(document, span, text);
    if (step_.reason == TChangeReason::ecrNone)
        step_.reason = reason_of(step_.changes.back());
}

void Edit::replace_selection(const QString& text) {
    const Span selection = selection_of(caret_);
    replace(selection, text);
    // Replacing 4 to 7 with two characters puts the caret at 6.
    const int end = selection.start + static_cast<int>(text.size());
    select({end, end});
}

UndoStep Edit::step() const {
    UndoStep step = step_;
    step.selection_after = selection_of(caret_);
    return step;
}

} // namespace zelvan::editor
