/*
 * Carries a text between the editor and its file. New, Open and the recent files first ask
 * may_discard_text, then go through replace_text; both ways of saving end in save_to. These two
 * keep path_, encoding_ and the window title in step with the editor's text. Failing to read or
 * write a file leaves them as they were.
 */
#include "editor/forms/file_commands.h"

#include "editor/control/syntax_edit.h"
#include "editor/forms/messages.h"

#include <QMenu>

namespace zelvan::editor {
namespace {

QString name_of(const QString& path) {
    return QFileInfo{path}.fileName();
}

// Qt reads a single "&" in a caption as the mark of a mnemonic, and a single "[*]" in a title as the modified mark.
QString with_doubled(QString text, const QString& special) {
    return text.replace(special, special + special);
}

} // namespace

FileCommands::FileCommands(TSyntaxEdit& editor, RecentFiles recent)
    : editor_{editor}, recent_{std::move(recent)}, directory_{QDir::currentPath()} {}

void FileCommands::ANuevoArchivoExecute() {
    // No path and default content: an untitled, empty text in UTF-8 without a mark.
    if (may_discard_text())
        replace_text({}, {});
}

void FileCommands::AAbrirArchivoExecute() {
    // Asked before the dialog, so a save made here can still change the folder that the dialog
    // opens in.
    if (!may_discard_text())
        return;
    if (const auto path = ask_for_path(QFileDialog::AcceptOpen))
        AbrirArchivo(*path, false);
}

SaveOutcome FileCommands::AGuardarArchivoExecute() {
    return path_.isEmpty() ? AGuardarComoExecute() : save_to(path_);
}

SaveOutcome FileCommands::AGuardarComoExecute() {
    const auto path = ask_for_path(QFileDialog::AcceptSave);
    if (!path)
        return SaveOutcome::Cancelled;
    recent_.record(*path);
    return save_to(*path);
}

void FileCommands::ConstruirMenuRecientes(QMenu& menu) {
    menu.clear();
    if (recent_.paths().isEmpty())
        menu.addAction("(no hay archivos recientes)")->setEnabled(false);
    int position = 0;
    for (const QString& path : recent_.paths()) {
        // The second path, "/src/R&D.zlv", becomes "&2   /src/R&&D.zlv", with 2 as its mnemonic.
        // One call fills both places, so a "%1" within a path is left alone.
        const QString caption = QString{"&%1   %2"}.arg(QString::number(++position), with_doubled(path, "&"));
        // The action holds its own copy of the path, as it is used long after this loop has ended.
        menu.addAction(caption, this, [this, path] { ArchivoRecienteClick(path); });
    }
}

bool FileCommands::may_discard_text() {
    if (!editor_.modified())
        return true;
    switch (PreguntarGuardar(window(), name_of(path_))) {
    // Yes is not enough: if the save is cancelled or fails, the text must stay. An untitled text
    // goes through the save dialog here.
    case QMessageBox::Yes: return AGuardarArchivoExecute() == SaveOutcome::Saved;
    case QMessageBox::No: return true;
    default: return false;
    }
}

void FileCommands::ArchivoRecienteClick(const QString& path) {
    if (may_discard_text())
        AbrirArchivo(path, false);
}

void FileCommands::AbrirArchivo(const QString& path, bool read_only) {
    const auto bytes = read_file(path);
    if (!bytes)
        return show_error(window(), "No puedo abrir " + path);
    // Reached only once the file has been read, so a file that can't be opened costs neither the
    // present text nor its name.
    replace_text(path, decode_text(*bytes));
    editor_.setReadOnly(read_only);
    recent_.record(path);
}

void FileCommands::replace_text(const QString& path, const DecodedText& content) {
    editor_.load(content.text);
    encoding_ = content.encoding;
    set_path(path);
    emit text_replaced();
}

SaveOutcome FileCommands::save_to(const QString& path) {
    const EncodedText content = encode_text(editor_.text(), encoding_);
    if (!check_saved(window(), path, write_file(path, content.bytes)))
        return SaveOutcome::Failed;
    // encode_text may have had to fall back to UTF-8, so the encoding kept is the one written, not
    // the one asked for.
    encoding_ = content.encoding;
    set_path(path);
    // A save also ends the undo history: no step leads back past it.
    editor_.clear_history();
    editor_.clear_modified();
    return SaveOutcome::Saved;
}

void FileCommands::set_path(const QString& path) {
    path_ = path;
    // An untitled text keeps the last folder, so the next dialog opens where the user was working.
    if (!path.isEmpty())
        directory_ = QFileInfo{path}.absolutePath();
    window()->setWindowTitle((path.isEmpty() ? "[Sin título]" : with_doubled(name_of(path), "[*]")) + " - Zelvan");
}

std::optional<QString> FileCommands::ask_for_path(QFileDialog::AcceptMode mode) {
    const bool opening = mode == QFileDialog::AcceptOpen;
    QFileDialog dialog{window(), {}, directory_, "Código fuente Zelvan (*.zlv);;Todos los archivos (*)"};
    dialog.setObjectName(opening ? "DialogoAbrir" : "DialogoGuardar");
    dialog.setAcceptMode(mode);
    dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A name typed without a suffix gets this one: "prog" becomes "prog.zlv".
    dialog.setDefaultSuffix("zlv");
    dialog.setViewMode(QFileDialog::List); // Qt's catalogue leaves the detail columns in English
    if (!opening)
        dialog.selectFile(name_of(path_));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0);
}

// Looked up at each use and not in the constructor, so the editor may be placed in its window
// later.
QWidget* FileCommands::window() const {
    return editor_.window();
}

} // namespace zelvan::editor
