/*
 * Drives the editor window with typed keys, triggered actions and hand-made events. It then reads
 * back what the window tells the user through enabled actions, undo and redo hints and status bar
 * panels. The steps of a test build on one another: the text, clipboard and undo history left by
 * one decide what the next must show.
 */
#include "tests/editor/support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

namespace zelvan::editor {
namespace {

class Edits : public WindowTest {
protected:
    // Names keep list order, which the expected strings must follow.
    QString enabled_actions() const {
        QStringList names{"ADeshacer", "ARehacer", "ACortar", "ACopiar", "APegar", "AEliminar", "AGuardarArchivo"};
        names.removeIf([&](const QString& name) { return !action(name).isEnabled(); });
        return names.join(u' ');
    }
};

TEST_F(Edits, ActionsFollowTheTextTheSelectionAndTheClipboard) {
    QApplication::clipboard()->clear();
    EXPECT_EQ(enabled_actions(), "");

    type("abc");
    EXPECT_EQ(enabled_actions(), "ADeshacer AGuardarArchivo");
    EXPECT_EQ(action("ADeshacer").statusTip(), "Deshacer inserción de texto");

    action("ASeleccionarTodo").trigger();
    EXPECT_EQ(enabled_actions(), "ADeshacer ACortar ACopiar AEliminar AGuardarArchivo");

    // The cut empties the text, two pastes give abcabc, and deleting the selected last letter
    // leaves abcab.
    press("Ctrl+X Ctrl+V Ctrl+V Shift+Left Ctrl+Del");
    EXPECT_EQ(editor().text(), "abcab");

    // These undo the deletion, both pastes, the cut and the typing; the clipboard keeps abc, so
    // APegar stays enabled.
    press(QString{"Ctrl+Z "}.repeated(5));
    EXPECT_EQ(enabled_actions(), "ARehacer APegar AGuardarArchivo");
    EXPECT_EQ(action("ADeshacer").statusTip(), "");
    press("Ctrl+Shift+Z");
    EXPECT_EQ(action("ARehacer").statusTip(), "Rehacer borrado de texto");
}

TEST_F(Edits, UndoAndRedoButtonsHintAtTheChangeOrAtNothing) {
    const auto hints = [&] {
        return QStringList{child<QToolButton>(window(), "TBDeshacer").toolTip(),
                           child<QToolButton>(window(), "TBRehacer").toolTip()};
    };
    EXPECT_EQ(hints(), (QStringList{"", ""}));
    type("a");
    EXPECT_EQ(hints(), (QStringList{"Deshacer inserción de texto", ""}));
    press("Ctrl+Z");
    EXPECT_EQ(hints(), (QStringList{"", "Rehacer inserción de texto"}));
}

TEST_F(Edits, TheStatusBarShowsCaretChangesAndMode) {
    const auto panels = [&] { return QStringList{panel("Cursor"), panel("Modificado"), panel("Modo")}; };
    EXPECT_EQ(panels(), (QStringList{"   1:   1", "", "Insertar"}));
    press(QString{"Return "}.repeated(11) + "Tab X Ins");
    EXPECT_EQ(panels(), (QStringList{"  12:  10", "Modificado", "Sobreescribir"}));
    editor().setReadOnly(true);
    EXPECT_EQ(panel("Modo"), "Sólo lectura");
}

TEST_F(Edits, AHintTakesTheWholeStatusBar) {
    auto* button = &child<QWidget>(window(), "TBCompilar");
    const auto& mode = child<QLabel>(window(), "PanelModo");

    QEnterEvent enter{{}, {}, {}};
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(window().statusBar()->currentMessage(), "Compilar el código fuente");
    // A QStatusBar hides its ordinary widgets while a temporary message shows.
    EXPECT_FALSE(mode.isVisible());

    QEvent leave{QEvent::Leave};
    QApplication::sendEvent(button, &leave);
    EXPECT_TRUE(mode.isVisible());
}

} // namespace
} // namespace zelvan::editor
