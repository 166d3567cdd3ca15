#include "editor/forms/application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Fontconfig keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir configuration; // Qt's file dialog keeps settings of its own
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", configuration.path().toLocal8Bit());
    qputenv("TMPDIR", configuration.path().toLocal8Bit()); // and so does the editor, for them
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const zelvan::editor::Application application{argc, argv};
    return RUN_ALL_TESTS();
}
