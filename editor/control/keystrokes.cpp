/*
 * Translates a key event into a Keystroke, or into nothing if the control has no use for it. Exact
 * key combinations are tried first, then motions with Shift set aside, then bookmark digits, and
 * last of all plain typing. The tables hold only data, so a new shortcut is a new row and the
 * lookup stays as it is.
 */
#include "editor/control/keystrokes.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace zelvan::editor {
namespace {

template <typename Action>
struct Binding {
    QKeyCombination keys;
    Action action;
};

// With Shift, each of these selects as it moves.
constexpr auto motions = std::to_array<Binding<Motion>>({
    {Qt::Key_Up, Motion::ecUp},
    {Qt::Key_Down, Motion::ecDown},
    {Qt::Key_Left, Motion::ecLeft},
    {Qt::Key_Right, Motion::ecRight},
    {Qt::Key_PageUp, Motion::ecPageUp},
    {Qt::Key_PageDown, Motion::ecPageDown},
    {Qt::Key_Home, Motion::ecLineStart},
    {Qt::Key_End, Motion::ecLineEnd},
    {Qt::CTRL | Qt::Key_Left, Motion::ecWordLeft},
    {Qt::CTRL | Qt::Key_Right, Motion::ecWordRight},
    {Qt::CTRL | Qt::Key_PageUp, Motion::ecPageTop},
    {Qt::CTRL | Qt::Key_PageDown, Motion::ecPageBottom},
    {Qt::CTRL | Qt::Key_Home, Motion::ecEditorTop},
    {Qt::CTRL | Qt::Key_End, Motion::ecEditorBottom},
});

// These rows are matched with Shift included, so a shifted key needs a row of its own: Insert
// switches the mode, while Shift+Insert pastes.
constexpr auto commands = std::to_array<Binding<EditCommand>>({
    {Qt::CTRL | Qt::Key_Up, EditCommand::ecScrollUp},
    {Qt::CTRL | Qt::Key_Down, EditCommand::ecScrollDown},
    {Qt::CTRL | Qt::Key_A, EditCommand::ecSelectAll},
    {Qt::Key_Insert, EditCommand::ecToggleMode},
    {Qt::CTRL | Qt::Key_X, EditCommand::ecCut},
    {Qt::SHIFT | Qt::Key_Delete, EditCommand::ecCut},
    {Qt::CTRL | Qt::Key_C, EditCommand::ecCopy},
    {Qt::CTRL | Qt::Key_Insert, EditCommand::ecCopy},
    {Qt::CTRL | Qt::Key_V, EditCommand::ecPaste},
    {Qt::SHIFT | Qt::Key_Insert, EditCommand::ecPaste},
    {Qt::CTRL | Qt::Key_Z, EditCommand::ecUndo},
    {Qt::ALT | Qt::Key_Backspace, EditCommand::ecUndo},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, EditCommand::ecRedo},
    {Qt::ALT | Qt::SHIFT | Qt::Key_Backspace, EditCommand::ecRedo},
    {Qt::Key_Tab, EditCommand::ecTab},
    {Qt::Key_Return, EditCommand::ecLineBreak},
    {Qt::Key_Enter, EditCommand::ecLineBreak},
    {Qt::CTRL | Qt::Key_M, EditCommand::ecLineBreak},
    {Qt::CTRL | Qt::Key_N, EditCommand::ecInsertLine},
    {Qt::CTRL | Qt::Key_Delete, EditCommand::ecDelete},
    {Qt::Key_Delete, EditCommand::ecDeleteChar},
    {Qt::Key_Backspace, EditCommand::ecDeleteLastChar},
    {Qt::CTRL | Qt::Key_T, EditCommand::ecDeleteWord},
    {Qt::CTRL | Qt::Key_Backspace, EditCommand::ecDeleteLastWord},
    {Qt::CTRL | Qt::Key_Y, EditCommand::ecDeleteLine},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Y, EditCommand::ecDeleteEOL},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_I, EditCommand::ecBlockIndent},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_U, EditCommand::ecBlockUnindent},
    // Shift is often still down from the ";" or ")" before.
    {Qt::SHIFT | Qt::Key_Return, EditCommand::ecLineBreak},
    {Qt::SHIFT | Qt::Key_Backspace, EditCommand::ecDeleteLastChar},
});

template <typename Action, std::size_t Count>
std::optional<Action> look_up(const std::array<Binding<Action>, Count>& table, QKeyCombination keys) {
    // The first match wins, so a second row with the same keys would never be reached.
    const auto found = std::ranges::find(table, keys, &Binding<Action>::keys);
    return found != table.end() ? std::optional{found->action} : std::nullopt;
}

// Dropping the keypad flag lets the keypad's arrows and Enter match the same rows as the main
// keys. The group switch is dropped so that characters typed with it still count as plain typing.
Qt::KeyboardModifiers held_modifiers(const QKeyEvent& event) {
    return event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

// With Shift a digit arrives as the symbol above it, and layouts disagree on those: "&" is over 7 on one and over 6
// on another. The place of the key is the same on all, and X11 and Wayland number those places alike.
std::optional<int> digit_of(const QKeyEvent& event) {
    constexpr quint32 scan_code_of_1 = 10;
    constexpr std::array digit_row{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

    // Covers unshifted digits and the keypad, without relying on scan codes.
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        return event.key() - Qt::Key_0;
    // The subtraction is unsigned, so a code below 10 wraps to a huge number and fails the range
    // test. Code 16 gives place 6 and digit 7, and code 19 gives place 9 and digit 0.
    const quint32 place = event.nativeScanCode() - scan_code_of_1;
    return place < digit_row.size() ? std::optional{digit_row[place]} : std::nullopt;
}

} // namespace

std::optional<Keystroke> keystroke_for(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = held_modifiers(event);
    const Qt::KeyboardModifiers unshifted = modifiers & ~Qt::ShiftModifier;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const auto key = static_cast<Qt::Key>(event.key());

    if (const auto command = look_up(commands, QKeyCombination{modifiers, key}))
        return *command;
    // Shift is left out of the search and handed on as `selecting`, so one row serves both Left
    // and Shift+Left.
    if (const auto motion = look_up(motions, QKeyCombination{unshifted, key}))
        return MoveCaret{*motion, shift};
    // The digit alone is not enough, since a plain 7 has one too and must be typed. Ctrl+7 goes to
    // bookmark 7 and Ctrl+Shift+7 toggles it. Ctrl+Alt does not match, which leaves AltGr symbols
    // on the digit row to typed_text.
    if (const auto digit = digit_of(event); digit && unshifted == Qt::ControlModifier)
        return shift ? Keystroke{ToggleMarker{*digit}} : Keystroke{GotoMarker{*digit}};
    // typed_text would turn this character down as a control code.
    if (is_line_feed(event))
        return EditCommand::ecLineBreak;
    if (const QString text = typed_text(event); !text.isEmpty())
        return TypeText{text};
    return std::nullopt;
}

bool is_line_feed(const QKeyEvent& event) {
    // Modifiers must be absent, because a shortcut such as Ctrl+J can carry the same character.
    return event.text() == u"\n" && !held_modifiers(event);
}

QString typed_text(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = held_modifiers(event) & ~Qt::ShiftModifier;
    // AltGr can be reported as Ctrl and Alt together, so that pair still types, while either of
    // them alone makes the key a shortcut.
    const bool alt_gr = modifiers == (Qt::ControlModifier | Qt::AltModifier);
    const QString text = event.text();
    // Escape, for one, carries a control character as its text, which must not end up in the
    // document.
    const bool control_code = !text.isEmpty() && text.front().category() == QChar::Other_Control;
    return (!modifiers || alt_gr) && !control_code ? text : QString{};
}

} // namespace zelvan::editor
