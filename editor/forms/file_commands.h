// The commands of the File menu, and what they keep: the name and encoding of the text, and the recent files.
#pragma once

#include "editor/control/text_encoding.h"
#include "editor/platform/recent_files.h"

#include <QFileDialog>
#include <QObject>

class QMenu;

namespace zelvan::editor {

class TSyntaxEdit;

enum class SaveOutcome { Saved, Cancelled, Failed };

class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(TSyntaxEdit& editor, RecentFiles recent);

    void ANuevoArchivoExecute();
    void AAbrirArchivoExecute();
    SaveOutcome AGuardarArchivoExecute();
    SaveOutcome AGuardarComoExecute();
    void ConstruirMenuRecientes(QMenu& menu);

    // Asks about unsaved changes, and saves them if told to. False when the text must stay.
    bool may_discard_text();

    TextEncoding encoding() const { return encoding_; }
    const RecentFiles& recent() const { return recent_; }

signals:
    void text_replaced();

private:
    void ArchivoRecienteClick(const QString& path);
    void AbrirArchivo(const QString& path, bool read_only);
    void replace_text(const QString& path, const DecodedText& content);
    SaveOutcome save_to(const QString& path);
    void set_path(const QString& path);
    std::optional<QString> ask_for_path(QFileDialog::AcceptMode mode);
    QWidget* window() const;

    TSyntaxEdit& editor_;
    RecentFiles recent_;
    QString path_;      // empty while the text has no name
    QString directory_; // where the file dialogs open
    TextEncoding encoding_;
};

} // namespace zelvan::editor
