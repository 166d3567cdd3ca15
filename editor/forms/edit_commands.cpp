#include "editor/forms/edit_commands.h"

#include "ui_main_window.h"

#include <QClipboard>
#include <QMimeData>
#include <QToolButton>

namespace zelvan::editor {
namespace {

QString describe(TChangeReason reason) {
    switch (reason) {
    case TChangeReason::ecrNone: return "nada";
    case TChangeReason::ecrInsert: return "inserción de texto";
    case TChangeReason::ecrDelete: return "borrado de texto";
    case TChangeReason::ecrReplace: return "reemplazo de texto";
    case TChangeReason::ecrDragMove: return "movimiento de texto";
    case TChangeReason::ecrDragCopy: return "copia de texto";
    case TChangeReason::ecrCursorMove: return "movimiento del cursor";
    case TChangeReason::ecrOverwrite: return "sobreescritura de texto";
    case TChangeReason::ecrIndentation: return "indentación del texto";
    }
    Q_UNREACHABLE();
}

void offer_step(QAction& action, const QString& verb, TChangeReason reason) {
    action.setEnabled(reason != TChangeReason::ecrNone);
    const QString hint = action.isEnabled() ? verb + u' ' + describe(reason) : QString{};
    action.setStatusTip(hint);
    action.setToolTip(hint);
    // An action without a tip of its own offers its text instead, and its tool button takes that over.
    for (QObject* user : action.associatedObjects()) {
        if (auto* button = qobject_cast<QToolButton*>(user))
            button->setToolTip(hint);
    }
}

} // namespace

EditCommands::EditCommands(const Ui::FPrincipal& ui) : ui_{ui} {
    // Ctrl+A opens a file, wherever the focus is. The Edit menu names the key beside Select All as well, but only in
    // words: a key that two actions hold where the focus is runs neither of them, as it did from the menu bar.
    QAction& select_all = *ui.ASeleccionarTodo;
    select_all.setText(select_all.text() + u'\t' + select_all.shortcut().toString(QKeySequence::NativeText));
    select_all.setShortcut({});

    connect(ui.Editor, &TSyntaxEdit::state_changed, this, &EditCommands::ActualizarAcciones);
    connect(ui.Editor, &TSyntaxEdit::selectionChanged, this, &EditCommands::ActualizarAcciones);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditCommands::update_paste);
    ActualizarAcciones();
    update_paste();
}

void EditCommands::ADeshacerExecute() {
    ui_.Editor->execute(EditCommand::ecUndo);
}

void EditCommands::ARehacerExecute() {
    ui_.Editor->execute(EditCommand::ecRedo);
}

void EditCommands::ACortarExecute() {
    ui_.Editor->execute(EditCommand::ecCut);
}

void EditCommands::ACopiarExecute() {
    ui_.Editor->execute(EditCommand::ecCopy);
}

void EditCommands::APegarExecute() {
    ui_.Editor->execute(EditCommand::ecPaste);
}

void EditCommands::AEliminarExecute() {
    ui_.Editor->execute(EditCommand::ecDelete);
}

void EditCommands::ASeleccionarTodoExecute() {
    ui_.Editor->execute(EditCommand::ecSelectAll);
}

void EditCommands::ActualizarAcciones() {
    const TSyntaxEdit& editor = *ui_.Editor;
    offer_step(*ui_.ADeshacer, "Deshacer", editor.history().undo_reason());
    offer_step(*ui_.ARehacer, "Rehacer", editor.history().redo_reason());
    ui_.AGuardarArchivo->setEnabled(editor.modified());
    for (QAction* action : {ui_.ACopiar, ui_.ACortar, ui_.AEliminar})
        action->setEnabled(editor.textCursor().hasSelection());
}

// Apart from the rest, because it asks another program and so is too slow for every keystroke.
void EditCommands::update_paste() {
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    ui_.APegar->setEnabled(content != nullptr && content->hasText());
}

} // namespace zelvan::editor
