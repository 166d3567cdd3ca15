// Whether the editor can reach a display, asked before Qt asks: Qt, finding none, advises reinstalling the program and
// aborts.
#pragma once

#include <QStringList>

#include <optional>

namespace zelvan::editor {

// Why no display can be had, in one line, when Qt would look for one on Wayland or X and none that it would try
// answers. Nothing when one answers, or when Qt would look elsewhere: another platform chosen, a display named on the
// command line.
std::optional<QString> unreachable_display(const QStringList& arguments);

} // namespace zelvan::editor
