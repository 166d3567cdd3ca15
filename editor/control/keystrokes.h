// Which key does what in the editing control.
#pragma once

#include <QString>

#include <optional>
#include <variant>

class QKeyEvent;

namespace zelvan::editor {

enum class Motion {
    ecUp,
    ecDown,
    ecLeft,
    ecRight,
    ecWordLeft,
    ecWordRight,
    ecLineStart,
    ecLineEnd,
    ecPageUp,
    ecPageDown,
    ecPageTop,
    ecPageBottom,
    ecEditorTop,
    ecEditorBottom,
};

enum class EditCommand {
    ecScrollUp,
    ecScrollDown,
    ecSelectAll,
    ecToggleMode,
    ecCut,
    ecCopy,
    ecPaste,
    ecUndo,
    ecRedo,
    ecTab,
    ecLineBreak,
    ecInsertLine,
    ecDelete,
    ecDeleteChar,
    ecDeleteLastChar,
    ecDeleteWord,
    ecDeleteLastWord,
    ecDeleteLine,
    ecDeleteEOL,
    ecBlockIndent,
    ecBlockUnindent,
};

struct MoveCaret {
    Motion motion;
    bool selecting;
};

struct GotoMarker {
    int number;
};

struct ToggleMarker {
    int number;
};

struct TypeText {
    QString text;
};

using Keystroke = std::variant<MoveCaret, EditCommand, GotoMarker, ToggleMarker, TypeText>;

std::optional<Keystroke> keystroke_for(const QKeyEvent& event);

// Programs that type on the user's behalf end lines with this key, for which Qt has no name.
bool is_line_feed(const QKeyEvent& event);

// Empty unless the key writes something, as opposed to being part of a shortcut.
QString typed_text(const QKeyEvent& event);

} // namespace zelvan::editor
