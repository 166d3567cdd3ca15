#include "editor/toolchain/whole_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zelvan::editor {

std::optional<QByteArray> read_file(const QString& path) {
    QFile file{path};
    // A pipe or a device might never end.
    if (!QFileInfo{path}.isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

WriteResult write_file(const QString& path, const QByteArray& content) {
    QSaveFile file{path};
    // commit() overlooks a failure of its own flush, and would put a truncated file in place.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit())
        return {};
    return {.written = false, .reason = file.errorString()};
}

bool remove_file(const QString& path) {
    return QFile::remove(path) || !QFile::exists(path);
}

} // namespace zelvan::editor
