// Whether the editor can reach a display, asked before Qt asks: Qt, finding none, advises reinstalling the program and
// aborts.
#pragma once

#include <QStringList>

#include <memory>
#include <optional>

struct xcb_connection_t;

namespace zelvan::editor {

// Asks, when made, whether a display answers where Qt would look for one on Wayland or X. It keeps its X connection
// until Qt has its own: an X server that its last client leaves starts anew, and turns away whoever connects
// meanwhile.
class DisplayCheck {
public:
    explicit DisplayCheck(const QStringList& arguments);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why no display can be had, in one line, when Qt would look for one on Wayland or X and none that it would try
    // answers. Nothing when one answers, or when Qt would look elsewhere: another platform chosen, a display named on
    // the command line.
    const std::optional<QString>& unreachable() const { return unreachable_; }

    // Once Qt has connected: closes the check's connection.
    void release();

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };

    std::optional<QString> unreachable_;
    std::unique_ptr<xcb_connection_t, Disconnect> x_;
};

} // namespace zelvan::editor
