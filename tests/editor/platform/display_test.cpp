// An editor started where there is no display to be had.
#include "tests/editor/support/editor_process.h"
#include "tests/editor/support/scratch.h"

#include <QFileInfo>

namespace zelvan::editor {
namespace {

// One that nothing here serves: X keeps a socket and a lock file for each display it runs.
QString silent_display() {
    for (int number = 100;; ++number) {
        const QString n = QString::number(number);
        if (!QFileInfo::exists("/tmp/.X11-unix/X" + n) && !QFileInfo::exists("/tmp/.X" + n + "-lock"))
            return ':' + n;
    }
}

TEST(Display, WhenNoneAnswersTheEditorSaysSoInALineAndFails) {
    const QString silent = silent_display();
    const QString advice = "; name one in the DISPLAY variable, for example DISPLAY=:0\n";
    for (const auto& [display, message] : {std::pair{QString{}, "ZLVEditor: no display found" + advice},
                                           {silent, "ZLVEditor: no display found at DISPLAY=" + silent + advice}}) {
        QProcessEnvironment environment = environment_without_display();
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        QProcess editor;
        start_editor(editor, environment);
        ASSERT_TRUE(editor.waitForFinished(process_patience_ms));
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << display.toStdString();
        EXPECT_EQ(editor.exitCode(), 1) << display.toStdString();
        EXPECT_EQ(editor.readAllStandardError(), message.toUtf8());
        EXPECT_EQ(editor.readAllStandardOutput(), "");
    }
}

TEST(Display, IsLeftToQtWhenAnotherPlatformIsChosen) {
    const Scratch configuration;
    const QString settings = configuration.write("ZLVEditor.ini", "[General]\n");
    for (const auto& [platform, arguments] : {std::pair{QString{"offscreen"}, QStringList{}},
                                              {QString{}, QStringList{"-platform", "offscreen"}},
                                              {QString{}, QStringList{"--platform", "offscreen"}}}) {
        QProcessEnvironment environment = environment_without_display();
        environment.insert("XDG_CONFIG_HOME", configuration.dir().path());
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);
        const ReadWatch reading{settings};
        QProcess editor;
        start_editor(editor, environment, arguments);
        EXPECT_TRUE(reading.await()) << editor.readAllStandardError().toStdString();
        editor.kill();
        ASSERT_TRUE(editor.waitForFinished(process_patience_ms));
    }
}

} // namespace
} // namespace zelvan::editor
