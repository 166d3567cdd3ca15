/*
 * Decodes each byte to one character and cuts the result at its line ends.
 */
#include "editor/toolchain/lines.h"

namespace zelvan::editor {

QStringList split_lines(const QByteArray& content) {
    QStringList lines = QString::fromLatin1(QByteArrayView{content}).replace("\r\n", "\n").split(u'\n');
    // An end of line at the very end leaves one empty piece, dropped here: "a\n\n" gives "a" and
    // "". Empty content gives no lines.
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace zelvan::editor
