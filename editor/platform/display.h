// Whether the editor can reach a display, asked before Qt asks: Qt, finding none, advises reinstalling the program and
// aborts.
#pragma once

#include <QStringList>

#include <memory>
#include <optional>

struct xcb_connection_t;

namespace zelvan::editor {

// Asks, when made, whether a display answers where Qt would look for one on Wayland or X, and readies the one that
// does for Qt. It keeps its X connection until Qt has its own: an X server that its last client leaves starts anew,
// and turns away whoever connects meanwhile. And unless the user chose, it tells Qt the platform that answered, so
// that Qt does not first try, and complain of, one that did not.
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

    // Once Qt has connected: closes the check's connection, and leaves the environment as the user gave it, which is
    // what the programs that the editor starts should see.
    void release();

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };

    std::optional<QString> unreachable_;
    std::unique_ptr<xcb_connection_t, Disconnect> x_;
    bool platform_told_ = false;
    std::optional<QByteArray> platform_before_; // nothing when the variable was not set
};

} // namespace zelvan::editor
