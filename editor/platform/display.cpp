#include "editor/platform/display.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdarg>
#include <cstdio>

namespace zelvan::editor {
namespace {

enum class Platform { Wayland, X };

// The platforms that Qt would try in turn, or nothing when it would try one that needs no display: another platform
// chosen, or a display named on the command line.
std::optional<QList<Platform>> platforms_for_qt(const QStringList& arguments) {
    // Qt takes its options with one dash or two.
    for (const QString& argument : arguments) {
        if (QStringList{"-platform", "-display"}.contains(argument.startsWith("--") ? argument.mid(1) : argument))
            return std::nullopt;
    }
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) {
        // Qt's own order: Wayland first in a Wayland session, then X.
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
            return QList{Platform::Wayland, Platform::X};
        return QList{Platform::X};
    }
    QList<Platform> platforms;
    for (const QByteArray& entry : chosen.split(';')) {
        const QByteArray name = entry.split(':').front(); // its options follow a colon
        if (name == "xcb")
            platforms.append(Platform::X);
        else if (name == "wayland" || name == "wayland-egl")
            platforms.append(Platform::Wayland);
        else
            return std::nullopt;
    }
    return platforms;
}

// What the library says while the editor asks goes unsaid: the editor tells its failure in a line of its own.
void say_nothing(const char* /*format*/, va_list /*arguments*/) {}

// What the library says when Qt uses it, as the library would say it.
void say_on_standard_error(const char* format, va_list arguments) {
    std::vfprintf(stderr, format, arguments);
}

// Asks as Qt would, naming no display, so that the library reads the same variables.
bool wayland_answers() {
    // Qt would be given the connection that this variable hands on, which a question here would take.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    wl_log_set_handler_client(say_nothing);
    wl_display* display = wl_display_connect(nullptr);
    wl_log_set_handler_client(say_on_standard_error);
    if (display == nullptr)
        return false;
    wl_display_disconnect(display);
    return true;
}

// A connection to the server, or nothing when it does not answer.
xcb_connection_t* x_connection(const QByteArray& display) {
    if (display.isEmpty())
        return nullptr;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection) == 0)
        return connection;
    xcb_disconnect(connection);
    return nullptr;
}

} // namespace

void DisplayCheck::Disconnect::operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
}

DisplayCheck::DisplayCheck(const QStringList& arguments) {
    const auto platforms = platforms_for_qt(arguments);
    if (!platforms)
        return;
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray x = qgetenv("DISPLAY");
    QStringList places;
    for (const Platform platform : *platforms) {
        const bool wayland_tried = platform == Platform::Wayland;
        if (!wayland_tried)
            x_.reset(x_connection(x));
        if (wayland_tried ? wayland_answers() : x_ != nullptr) {
            // Left to itself, Qt would try the same platforms in the same order, and complain of each that fails.
            if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {
                platform_told_ = true;
                if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
                    platform_before_ = QByteArray{};
                qputenv("QT_QPA_PLATFORM", wayland_tried ? "wayland" : "xcb");
            }
            return;
        }
        const QByteArray& named = wayland_tried ? wayland : x;
        if (!named.isEmpty())
            places.append((wayland_tried ? "WAYLAND_DISPLAY=" : "DISPLAY=") + QString::fromLocal8Bit(named));
    }
    places.removeDuplicates();
    const QString where = places.isEmpty() ? QString{} : " at " + places.join(" or ");
    QString advice = "name one in the DISPLAY variable, for example DISPLAY=:0";
    if (platforms->contains(Platform::Wayland)) {
        advice = platforms->contains(Platform::X)
                     ? "name one in the WAYLAND_DISPLAY or DISPLAY variable, for example DISPLAY=:0"
                     : "name one in the WAYLAND_DISPLAY variable, for example WAYLAND_DISPLAY=wayland-0";
    }
    unreachable_ = "ZLVEditor: no display found" + where + "; " + advice;
}

DisplayCheck::~DisplayCheck() {
    release();
}

void DisplayCheck::release() {
    x_.reset();
    if (!platform_told_)
        return;
    platform_told_ = false;
    if (platform_before_)
        qputenv("QT_QPA_PLATFORM", *platform_before_);
    else
        qunsetenv("QT_QPA_PLATFORM");
}

} // namespace zelvan::editor
