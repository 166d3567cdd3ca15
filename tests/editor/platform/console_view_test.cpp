/*
 * Types into a console view before and after a print, and checks what it shows and what it sends.
 */
#include "editor/platform/console_view.h"
#include "tests/editor/support/input.h"

namespace zelvan::editor {
namespace {

TEST(ConsoleView, KeepsTheLineBeingTypedAfterWhatIsPrinted) {
    ConsoleView view;
    view.show();
    QStringList sent;
    QObject::connect(&view, &ConsoleView::input_entered, [&](const QString& text) { sent.append(text); });
    QObject::connect(&view, &ConsoleView::input_ended, [&] { sent.append("<end>"); });

    view.print("n? ");
    press(view, "Backspace 1 9");
    view.print("tick\r\n");
    // Backspace takes the 9, Ctrl+Home and Del leave the 1, and 2 makes it 12. Ctrl+Z sends 3
    // without a line break, and the keys after it change nothing.
    press(view, "Backspace Ctrl+Home Del 2 Return 3 Ctrl+Z 4 Return Ctrl+D");
    EXPECT_EQ(view.toPlainText(), "n? tick\n12\n3");
    EXPECT_EQ(sent, (QStringList{"12\n", "3", "<end>"}));
}

} // namespace
} // namespace zelvan::editor
