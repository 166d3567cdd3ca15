/*
 * Works out where a motion takes a caret, on a copy that the caller then puts into the view.
 * Scrolling is not done here.
 */
#include "editor/control/navigation.h"

#include <cstdlib>

namespace zelvan::editor {

QTextCursor moved(QTextCursor caret, MoveCaret move, Page page, const Words& words) {
    const auto mode = move.selecting ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    const auto go = [&](QTextCursor::MoveOperation where) { caret.movePosition(where, mode); };
    // Counts laid-out lines, while the page motions below compute with block numbers. The two
    // agree because SourceView does not wrap lines.
    const auto go_down = [&](int lines) {
        caret.movePosition(lines < 0 ? QTextCursor::Up : QTextCursor::Down, mode, std::abs(lines));
    };

    // There is no default case, so a motion added to the enum leaves the caret in place until it
    // gets a case here.
    switch (move.motion) {
    case Motion::ecUp: go_down(-1); break;
    case Motion::ecDown: go_down(1); break;
    case Motion::ecLeft: go(QTextCursor::PreviousCharacter); break;
    case Motion::ecRight: go(QTextCursor::NextCharacter); break;
    case Motion::ecWordLeft: caret.setPosition(words.previous(caret), mode); break;
    case Motion::ecWordRight: caret.setPosition(words.next(caret), mode); break;
    case Motion::ecLineStart: go(QTextCursor::StartOfBlock); break;
    case Motion::ecLineEnd: go(QTextCursor::EndOfBlock); break;
    case Motion::ecPageUp: go_down(-page.lines); break;
    case Motion::ecPageDown: go_down(page.lines); break;
    case Motion::ecPageTop: go_down(page.top - caret.blockNumber()); break;
    case Motion::ecPageBottom: go_down(page.top + page.lines - 1 - caret.blockNumber()); break;
    case Motion::ecEditorTop: go(QTextCursor::Start); break;
    case Motion::ecEditorBottom: go(QTextCursor::End); break;
    }
    if (!move.selecting)
        caret.clearSelection(); // also when there was nowhere to go
    return caret;
}

} // namespace zelvan::editor
