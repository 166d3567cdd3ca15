// The lines of a file that a console program wrote.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace zelvan::editor {

// Lines end at LF or CR LF. Every other byte, NUL included, is one character, so that columns can be counted.
QStringList split_lines(const QByteArray& content);

} // namespace zelvan::editor
