// The last few editing steps, each with its reason. QTextDocument's own history has neither a limit nor reasons.
#pragma once

#include "editor/control/document_text.h"

#include <deque>
#include <vector>

namespace zelvan::editor {

enum class TChangeReason {
    ecrNone,
    ecrInsert,
    ecrDelete,
    ecrReplace,
    ecrDragMove,
    ecrDragCopy,
    ecrCursorMove,
    ecrOverwrite,
    ecrIndentation,
};

struct Change {
    int position;
    QString removed;
    QString inserted;
};

struct UndoStep {
    TChangeReason reason = TChangeReason::ecrNone;
    std::vector<Change> changes;
    Span selection_before;
    Span selection_after;
};

// Keystrokes of one kind that follow on from one another are undone together.
enum class Grouping { Alone, InRun, EndsRun };

class UndoHistory {
public:
    static constexpr std::size_t max_steps = 15;

    void record(UndoStep step, Grouping grouping);
    void clear();

    // ecrNone when there is no such step.
    TChangeReason undo_reason() const;
    TChangeReason redo_reason() const;

    // There must be a step to take. Both give the selection that goes with the new text.
    Span undo(QTextDocument& document);
    Span redo(QTextDocument& document);

private:
    bool continues_run(const UndoStep& step) const;

    std::deque<UndoStep> steps_;
    std::size_t done_ = 0; // the steps from here on were undone
    bool run_open_ = false;
};

} // namespace zelvan::editor
