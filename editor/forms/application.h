// The application object: the editor's name and icon, and Spanish for what Qt itself writes.
#pragma once

#include "editor/platform/locations.h"
#include "editor/platform/toolkit_folder.h"

#include <QApplication>
#include <QTranslator>

namespace zelvan::editor {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // Beside the executable, and in the user's configuration folder.
    static Locations locations();

private:
    QTranslator spanish_;
    ToolkitFolder toolkit_settings_{QDir::temp()}; // what Qt's dialogs keep of their own
};

} // namespace zelvan::editor
