// The editor's message boxes. Their texts quote file names and source, so they are never taken for markup.
#pragma once

#include "editor/toolchain/whole_files.h"

#include <QMessageBox>

namespace zelvan::editor {

void show_information(QWidget* owner, const QString& title, const QString& text);
void show_error(QWidget* owner, const QString& title, const QString& text);
// For a failure that has no title of its own.
void show_error(QWidget* owner, const QString& text);

// Tells the user when `path` was not written, and gives whether it was.
bool check_written(QWidget* owner, const QString& path, const WriteResult& result);
// The same for a save of the editor's text, which it still holds however the file was left.
bool check_saved(QWidget* owner, const QString& path, const WriteResult& result);

// Yes, No or Cancel.
QMessageBox::StandardButton PreguntarGuardar(QWidget* owner, const QString& name);

} // namespace zelvan::editor
