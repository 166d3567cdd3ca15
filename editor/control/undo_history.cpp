/*
 * Keeps the steps in one queue that done_ splits: those before it can be undone, those from it on
 * can be redone. Recording only stores a change that the caller makes; undoing and redoing alter
 * the document themselves and move done_. A run of keystrokes grows the last step instead of
 * adding one.
 */
#include "editor/control/undo_history.h"

#include <algorithm>

namespace zelvan::editor {
namespace {

void exchange(QTextDocument& document, int position, const QString& present, const QString& wanted) {
    replace_text(document, {position, position + static_cast<int>(present.size())}, wanted);
}

} // namespace

void UndoHistory::record(UndoStep step, Grouping grouping) {
    // A new step drops the undone ones, whose positions no longer fit the text. It also makes
    // back() the step that a run would continue.
    steps_.resize(done_);
    if (grouping != Grouping::Alone && continues_run(step)) {
        std::ranges::move(step.changes, std::back_inserter(steps_.back().changes));
        // The joined step keeps its first selection_before, so one undo goes back to where the run
        // began.
        steps_.back().selection_after = step.selection_after;
    } else {
        steps_.push_back(std::move(step));
    }
    if (steps_.size() > max_steps)
        steps_.pop_front();
    done_ = steps_.size();
    // EndsRun may still join an open run, but the next step starts afresh.
    run_open_ = grouping == Grouping::InRun;
}

void UndoHistory::clear() {
    *this = {};
}

TChangeReason UndoHistory::undo_reason() const {
    return done_ > 0 ? steps_[done_ - 1].reason : TChangeReason::ecrNone;
}

TChangeReason UndoHistory::redo_reason() const {
    return done_ < steps_.size() ? steps_[done_].reason : TChangeReason::ecrNone;
}

Span UndoHistory::undo(QTextDocument& document) {
    const UndoStep& step = steps_[--done_];
    const ChangeBatch batch{document};
    // Each position holds for the text as it was when that change was made, so the last change
    // must be taken back first.
    std::for_each(step.changes.rbegin(), step.changes.rend(),
                  [&](const Change& change) { exchange(document, change.position, change.inserted, change.removed); });
    run_open_ = false;
    return step.selection_before;
}

Span UndoHistory::redo(QTextDocument& document) {
    const UndoStep& step = steps_[done_++];
    const ChangeBatch batch{document};
    for (const Change& change : step.changes)
        exchange(document, change.position, change.removed, change.inserted);
    return step.selection_after;
}

bool UndoHistory::continues_run(const UndoStep& step) const {
    return run_open_ && steps_.back().reason == step.reason && steps_.back().selection_after == step.selection_before;
}

} // namespace zelvan::editor
