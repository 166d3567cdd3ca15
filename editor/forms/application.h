// The application object: the editor's name and icon, and Spanish for what Qt itself writes.
#pragma once

#include "editor/platform/locations.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>

namespace zelvan::editor {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // Beside the executable, and in the user's configuration folder.
    static Locations locations();

private:
    QTranslator spanish_;
    QTemporaryDir toolkit_settings_; // what Qt's dialogs keep of their own, such as the folders that were visited
};

} // namespace zelvan::editor
