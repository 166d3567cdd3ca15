#include "editor/platform/display.h"

#include <xcb/xcb.h>

namespace zelvan::editor {
namespace {

bool qt_goes_to_x(const QStringList& arguments) {
    // Qt takes its options with one dash or two.
    for (const QString& argument : arguments) {
        if (QStringList{"-platform", "-display"}.contains(argument.startsWith("--") ? argument.mid(1) : argument))
            return false;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform == "xcb" || platform.startsWith("xcb:");
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland";
}

bool answers(const QByteArray& display) {
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

} // namespace

std::optional<QString> unreachable_display(const QStringList& arguments) {
    if (!qt_goes_to_x(arguments))
        return std::nullopt;
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty() && answers(display))
        return std::nullopt;
    const QString where = display.isEmpty() ? QString{} : " at DISPLAY=" + QString::fromLocal8Bit(display);
    return "ZLVEditor: no display found" + where + "; name one in the DISPLAY variable, for example DISPLAY=:0";
}

} // namespace zelvan::editor
