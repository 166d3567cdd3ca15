// An editor started where there is no display to be had, or only a Wayland one.
#include "editor/platform/display.h"
#include "tests/editor/support/editor_process.h"
#include "tests/editor/support/scratch.h"

#include <QFileInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>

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

// A value for each variable that a case sets, and none for one that it removes.
using Variables = std::map<QString, std::optional<QString>>;

TEST(Display, WhenNoneAnswersTheEditorSaysSoInALineAndFails) {
    const Scratch runtime; // where a Wayland compositor would listen, and none does
    const QString silent = silent_display();
    const QString to_x = "; name one in the DISPLAY variable, for example DISPLAY=:0\n";
    const QString to_either = "; name one in the WAYLAND_DISPLAY or DISPLAY variable, for example DISPLAY=:0\n";
    const QString to_wayland = "; name one in the WAYLAND_DISPLAY variable, for example WAYLAND_DISPLAY=wayland-0\n";
    const std::pair<Variables, QString> cases[] = {
        {{}, "ZLVEditor: no display found" + to_x},
        {{{"DISPLAY", silent}}, "ZLVEditor: no display found at DISPLAY=" + silent + to_x},
        {{{"WAYLAND_DISPLAY", "wayland-9"}}, "ZLVEditor: no display found at WAYLAND_DISPLAY=wayland-9" + to_either},
        {{{"WAYLAND_DISPLAY", "wayland-9"}, {"DISPLAY", silent}},
         "ZLVEditor: no display found at WAYLAND_DISPLAY=wayland-9 or DISPLAY=" + silent + to_either},
        // Where the library cannot even look, it would complain on a line of its own.
        {{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", std::nullopt}},
         "ZLVEditor: no display found" + to_either},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-9"}, {"DISPLAY", silent}},
         "ZLVEditor: no display found at WAYLAND_DISPLAY=wayland-9" + to_wayland},
    };
    for (const auto& [variables, message] : cases) {
        QProcessEnvironment environment = environment_without_display();
        environment.insert("XDG_RUNTIME_DIR", runtime.dir().path());
        for (const auto& [name, value] : variables) {
            if (value)
                environment.insert(name, *value);
            else
                environment.remove(name);
        }
        QProcess editor;
        start_editor(editor, environment);
        ASSERT_TRUE(editor.waitForFinished(process_patience_ms));
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << message.toStdString();
        EXPECT_EQ(editor.exitCode(), 1) << message.toStdString();
        EXPECT_EQ(editor.readAllStandardError(), message.toUtf8());
        EXPECT_EQ(editor.readAllStandardOutput(), "");
    }
}

// Sets variables of this process for a while.
class Setting {
public:
    explicit Setting(const Variables& variables) {
        for (const auto& [name, value] : variables) {
            const QByteArray key = name.toLocal8Bit();
            if (qEnvironmentVariableIsSet(key))
                before_.emplace(key, qgetenv(key));
            else
                before_.emplace(key, std::nullopt);
            if (value)
                qputenv(key, value->toLocal8Bit());
            else
                qunsetenv(key);
        }
    }
    ~Setting() {
        for (const auto& [key, value] : before_) {
            if (value)
                qputenv(key, *value);
            else
                qunsetenv(key);
        }
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    std::map<QByteArray, std::optional<QByteArray>> before_;
};

// Where a compositor would listen; it takes no connection, which the kernel holds for it.
class Listener {
public:
    explicit Listener(const QString& path)
        : name_{QFile::encodeName(path)}, socket_{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)} {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        EXPECT_LT(name_.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, name_.constData(), name_.size());
        EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path.toStdString();
        EXPECT_EQ(listen(socket_, 4), 0);
    }
    ~Listener() {
        close(socket_);
        unlink(name_.constData());
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    QByteArray name_;
    int socket_;
};

// Qt would speak Wayland with what listens there, which nothing here can stand in for: only the check is asked, first
// with nothing there and then with a listener.
TEST(Display, AWaylandCompositorThatListensLetsTheEditorThrough) {
    const Scratch runtime;
    const QString silent = silent_display();
    const std::pair<Variables, QString> cases[] = {
        {{{"WAYLAND_DISPLAY", "wayland-zelvan"}}, "wayland-zelvan"},
        {{{"WAYLAND_DISPLAY", "wayland-zelvan"}, {"DISPLAY", silent}}, "wayland-zelvan"},
        {{{"XDG_SESSION_TYPE", "wayland"}}, "wayland-0"},
        {{{"QT_QPA_PLATFORM", "xcb;wayland"}, {"WAYLAND_DISPLAY", "wayland-zelvan"}}, "wayland-zelvan"},
    };
    for (const auto& [variables, socket] : cases) {
        Variables all{{"QT_QPA_PLATFORM", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt},
                      {"DISPLAY", std::nullopt},         {"XDG_SESSION_TYPE", std::nullopt},
                      {"WAYLAND_SOCKET", std::nullopt},  {"XDG_RUNTIME_DIR", runtime.dir().path()}};
        for (const auto& [name, value] : variables)
            all[name] = value;
        const Setting setting{all};
        EXPECT_NE(unreachable_display({}), std::nullopt) << socket.toStdString();
        const Listener compositor{runtime.path(socket)};
        EXPECT_EQ(unreachable_display({}), std::nullopt) << socket.toStdString();
    }
}

TEST(Display, IsLeftToQtWhenAnotherPlatformIsChosen) {
    const Scratch configuration;
    const QString settings = configuration.write("ZLVEditor.ini", "[General]\n");
    for (const auto& [platform, arguments] : {std::pair{QString{}, QStringList{"-platform", "offscreen"}},
                                              {QString{}, QStringList{"--platform", "offscreen"}},
                                              {QString{"offscreen"}, QStringList{}},
                                              {QString{"wayland;offscreen"}, QStringList{}}}) {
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
