#include "editor/forms/application.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zelvan::editor {

Application::Application(int& argc, char** argv) : QApplication{argc, argv} {
    setApplicationName("Zelvan Editor");
    setWindowIcon(QIcon{":/icons/zelvan.svg"});
    QLocale::setDefault(QLocale::Spanish);
    if (spanish_.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&spanish_);
    // The desktop's own dialogs would speak the desktop's language.
    setAttribute(Qt::AA_DontUseNativeDialogs);
    // The editor writes nothing under the user's configuration but its settings, which name their own file.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, toolkit_settings_.path());
}

Locations Application::locations() {
    return {applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

} // namespace zelvan::editor
