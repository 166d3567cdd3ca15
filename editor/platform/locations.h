// Where the editor keeps things.
#pragma once

#include <QDir>
#include <QString>

namespace zelvan::editor {

struct Locations {
    QDir program;       // the console programs, the temporary files and the list of recent files
    QDir configuration; // the settings

    QString recent_files() const { return program.filePath("Recientes.ini"); }
    QString settings() const { return configuration.filePath("ZLVEditor.ini"); }
};

} // namespace zelvan::editor
