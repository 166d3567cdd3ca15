// Finding and replacing text.
#pragma once

#include "editor/control/edit.h"
#include "editor/control/words.h"

#include <vector>

namespace zelvan::editor {

struct SearchOptions {
    bool soBackwards = false;
    bool soEntireScope = false; // from the top, or from the end when backwards, and not from the caret
    bool soMatchCase = false;
    bool soReplace = false;
    bool soReplaceAll = false;
    bool soSelectedOnly = false;
    bool soWholeWord = false;
};

// The occurrences to act on, from top to bottom: the next one, or with soReplaceAll all that are in scope.
std::vector<Span> find_occurrences(const QTextCursor& caret, const QString& pattern, SearchOptions options,
                                   const Words& words);

// Leaves the caret where a search in the same direction goes on without meeting the new text.
void replace_occurrences(Edit& edit, const std::vector<Span>& occurrences, const QString& replacement,
                         SearchOptions options);

} // namespace zelvan::editor
