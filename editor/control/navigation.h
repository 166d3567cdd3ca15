// Where the navigation keys take the caret.
#pragma once

#include "editor/control/keystrokes.h"
#include "editor/control/words.h"

namespace zelvan::editor {

// The lines wholly in view.
struct Page {
    int top;
    int lines;
};

QTextCursor moved(QTextCursor caret, MoveCaret move, Page page, const Words& words);

} // namespace zelvan::editor
