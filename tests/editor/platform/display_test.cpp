// An editor started where there is no display to be had, or only a Wayland one.
#include "editor/platform/display.h"
#include "tests/editor/support/editor_process.h"
#include "tests/editor/support/scratch.h"

#include <QFileInfo>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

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

// For this process: no display named but those that a case names, and no compositor listening where it looks.
Variables naming_no_display(const Scratch& runtime, const Variables& variables) {
    Variables all{{"QT_QPA_PLATFORM", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt},
                  {"DISPLAY", std::nullopt},         {"XDG_SESSION_TYPE", std::nullopt},
                  {"WAYLAND_SOCKET", std::nullopt},  {"XDG_RUNTIME_DIR", runtime.dir().path()}};
    for (const auto& [name, value] : variables)
        all[name] = value;
    return all;
}

// Qt would speak Wayland with what listens there, which nothing here can stand in for: only the check is asked, first
// with nothing there and then with a listener. Qt is to use the platform that answered, unless the user chose.
TEST(Display, AWaylandCompositorThatListensLetsTheEditorThrough) {
    const Scratch runtime;
    const QString silent = silent_display();
    const std::tuple<Variables, QString, QByteArray> cases[] = {
        {{{"WAYLAND_DISPLAY", "wayland-zelvan"}}, "wayland-zelvan", "wayland"},
        {{{"WAYLAND_DISPLAY", "wayland-zelvan"}, {"DISPLAY", silent}}, "wayland-zelvan", "wayland"},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", ""}}, "wayland-0", "wayland"},
        {{{"QT_QPA_PLATFORM", "xcb;wayland"}, {"WAYLAND_DISPLAY", "wayland-zelvan"}}, "wayland-zelvan", "xcb;wayland"},
    };
    for (const auto& [variables, socket, platform] : cases) {
        const Variables all = naming_no_display(runtime, variables);
        const Setting setting{all};
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        EXPECT_NE(DisplayCheck{{}}.unreachable(), std::nullopt) << socket.toStdString();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), before);
        const Listener compositor{runtime.path(socket)};
        DisplayCheck check{{}};
        EXPECT_EQ(check.unreachable(), std::nullopt) << socket.toStdString();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), platform) << socket.toStdString();
        check.release();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), before) << socket.toStdString();
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), all.at("QT_QPA_PLATFORM").has_value());
    }
}

// Where an X server would listen, greeting its first client and saying nothing after: enough for a client to take it
// for a server, and to tell whether that client keeps its connection. It listens in the abstract namespace, which
// leaves no file behind, on numbers apart from those that silent_display hands out.
class Greeter {
public:
    Greeter() : listener_{socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)} {
        constexpr int first = 200;
        constexpr int last = 299;
        for (int number = first; number <= last && display_.isEmpty(); ++number) {
            const QByteArray n = QByteArray::number(number);
            if (QFileInfo::exists("/tmp/.X11-unix/X" + n) || QFileInfo::exists("/tmp/.X" + n + "-lock"))
                continue;
            const QByteArray name = "/tmp/.X11-unix/X" + n;
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path + 1, name.constData(), name.size()); // after a NUL: abstract
            const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) == 0)
                display_ = ':' + n;
            else
                EXPECT_EQ(errno, EADDRINUSE);
        }
        EXPECT_FALSE(display_.isEmpty());
        EXPECT_EQ(listen(listener_, 1), 0);
        greeting_ = std::thread{[this] { greet(); }};
    }
    ~Greeter() {
        greeted();
        close(listener_);
        if (client_ >= 0)
            close(client_);
    }
    Greeter(const Greeter&) = delete;
    Greeter& operator=(const Greeter&) = delete;

    const QString& display() const { return display_; }

    // Whether the client that was greeted still holds its connection. One that closed it has left an end of file to
    // read already.
    bool client_connected() {
        greeted();
        pollfd event{.fd = client_, .events = POLLIN, .revents = 0};
        return client_ >= 0 && poll(&event, 1, 0) == 0;
    }

    // Waits for the client to close its connection.
    bool client_left() {
        greeted();
        pollfd event{.fd = client_, .events = POLLIN, .revents = 0};
        char byte = 0;
        return client_ >= 0 && poll(&event, 1, process_patience_ms) == 1 && recv(client_, &byte, 1, 0) == 0;
    }

private:
    // A client that has been let in has been greeted: the greeting waits for no other.
    void greeted() {
        shutdown(listener_, SHUT_RDWR);
        if (greeting_.joinable())
            greeting_.join();
    }

    bool receive(char* bytes, std::size_t size) const {
        while (size > 0) {
            const ssize_t got = recv(client_, bytes, size, 0);
            if (got <= 0)
                return false;
            bytes += got;
            size -= got;
        }
        return true;
    }

    void greet() {
        pollfd event{.fd = listener_, .events = POLLIN, .revents = 0};
        if (poll(&event, 1, process_patience_ms) != 1 ||
            (client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) < 0)
            return;
        // The client's byte order, the protocol's version, and the lengths of the name and the data of its
        // authorization, which follow, each padded to four bytes.
        std::array<char, 12> prefix{};
        std::uint16_t name_length = 0;
        std::uint16_t data_length = 0;
        if (!receive(prefix.data(), prefix.size()))
            return;
        EXPECT_EQ(prefix[0], std::endian::native == std::endian::little ? 'l' : 'B');
        std::memcpy(&name_length, &prefix[6], sizeof name_length);
        std::memcpy(&data_length, &prefix[8], sizeof data_length);
        const auto padded = [](std::size_t length) { return (length + 3) / 4 * 4; };
        std::vector<char> authorization(padded(name_length) + padded(data_length));
        if (!receive(authorization.data(), authorization.size()))
            return;
        QByteArray reply;
        const auto put = [&reply](auto value) { reply.append(reinterpret_cast<const char*>(&value), sizeof value); };
        put(std::uint8_t{1}); // success
        put(std::uint8_t{0});
        put(std::uint16_t{11}); // the protocol's version
        put(std::uint16_t{0});
        put(std::uint16_t{8}); // the length of what follows in units of four bytes: no vendor, format or screen
        put(std::uint32_t{0}); // release
        put(std::uint32_t{0x0020'0000}); // the client's identifiers, their base and mask
        put(std::uint32_t{0x001f'ffff});
        put(std::uint32_t{0});      // motion buffer
        put(std::uint16_t{0});      // the vendor's length
        put(std::uint16_t{0xffff}); // the longest request
        put(std::uint32_t{0});      // screens, formats, the image's byte order and bitmap's bit order
        put(std::uint32_t{0});      // scanline unit and pad, the least and greatest keycodes
        put(std::uint32_t{0});      // unused
        EXPECT_EQ(send(client_, reply.constData(), reply.size(), MSG_NOSIGNAL), reply.size());
    }

    QString display_;
    int listener_;
    int client_ = -1;
    std::thread greeting_;
};

// An X server that its last client leaves starts anew, and turns away whoever connects meanwhile: the check keeps its
// connection until Qt has its own, however it came to X. And Qt goes there straight, not first to a Wayland that did
// not answer, unless the user chose the order.
TEST(Display, TheXServerIsHeldUntilQtHasConnected) {
    const Scratch runtime;
    const std::pair<Variables, QByteArray> cases[] = {
        {{}, "xcb"},
        {{{"WAYLAND_DISPLAY", "wayland-9"}}, "xcb"},
        {{{"XDG_SESSION_TYPE", "wayland"}}, "xcb"},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"WAYLAND_DISPLAY", "wayland-9"}}, "wayland;xcb"},
    };
    for (const auto& [variables, platform] : cases) {
        Greeter server;
        Variables all = naming_no_display(runtime, variables);
        all["DISPLAY"] = server.display();
        const Setting setting{all};
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        DisplayCheck check{{}};
        EXPECT_EQ(check.unreachable(), std::nullopt) << platform.toStdString();
        EXPECT_TRUE(server.client_connected()) << platform.toStdString();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), platform);
        check.release();
        EXPECT_TRUE(server.client_left()) << platform.toStdString();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), before);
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

// Where no variable names a display, `make editor` asks before it installs and builds what the editor asks when it
// starts, and must come to the same answer: it never lets through what the editor would refuse, nor stops what the
// editor would open.
TEST(Display, MakeEditorStopsFirstWhereTheEditorWouldAndOnlyThere) {
    const Scratch runtime;
    // The exit code and the error stream of the check, in the variables of this process.
    const auto check_display = [] {
        QProcess check;
        check.start(ZELVAN_SOURCE_DIR "/scripts/check-display");
        EXPECT_TRUE(check.waitForFinished(process_patience_ms));
        return std::pair{check.exitCode(), check.readAllStandardError()};
    };
    const std::pair<int, QByteArray> stopped{1, "The editor needs a display, and neither DISPLAY nor WAYLAND_DISPLAY "
                                                "names one: start it in a desktop session, or name one, for example "
                                                "DISPLAY=:0\n"};
    const std::pair<int, QByteArray> passed{0, ""};
    struct Case {
        Variables variables;
        bool listening; // a compositor at the first display's socket
        bool found;
    };
    const Case cases[] = {
        {{}, false, false},
        {{{"XDG_SESSION_TYPE", "wayland"}}, false, false},
        {{{"XDG_SESSION_TYPE", "wayland"}}, true, true},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", std::nullopt}}, true, false},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "relative"}}, true, false},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_SOCKET", "3"}}, false, true},
        {{{"WAYLAND_SOCKET", "3"}}, false, false},
        {{{"WAYLAND_DISPLAY", ""}}, true, false},
        {{}, true, false},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"XDG_SESSION_TYPE", "wayland"}}, true, false},
        {{{"QT_QPA_PLATFORM", "wayland"}}, false, false},
        {{{"QT_QPA_PLATFORM", "xcb;wayland-egl:option"}}, true, true},
        {{{"QT_QPA_PLATFORM", "xcb;offscreen"}}, false, true},
    };
    for (const auto& [variables, listening, found] : cases) {
        const Setting setting{naming_no_display(runtime, variables)};
        std::optional<Listener> compositor;
        if (listening)
            compositor.emplace(runtime.path("wayland-0"));
        QString name;
        for (const auto& [variable, value] : variables)
            name += variable + '=' + value.value_or("(unset)") + ' ';
        name += listening ? "listening" : "silent";
        EXPECT_EQ(DisplayCheck{{}}.unreachable() == std::nullopt, found) << name.toStdString();
        EXPECT_EQ(check_display(), found ? passed : stopped) << name.toStdString();
    }
    // A display that is named is left to the editor, which says itself when it does not answer.
    for (const Variables& variables : {Variables{{"DISPLAY", silent_display()}}, {{"WAYLAND_DISPLAY", "wayland-9"}}}) {
        const Setting setting{naming_no_display(runtime, variables)};
        EXPECT_EQ(check_display(), passed) << variables.begin()->first.toStdString();
    }
}

} // namespace
} // namespace zelvan::editor
