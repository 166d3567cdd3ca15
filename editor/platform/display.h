// Whether the editor can reach a display, asked before Qt asks: Qt, finding none, advises reinstalling the program and
// aborts.
#pragma once

#include <QStringList>

#include <optional>

namespace zelvan::editor {

// Why no display can be had, in one line, when Qt would look for one on X. Nothing when the X display answers, or
// when Qt would look elsewhere: another platform chosen, a display named on the command line, a Wayland session.
std::optional<QString> unreachable_display(const QStringList& arguments);

} // namespace zelvan::editor
