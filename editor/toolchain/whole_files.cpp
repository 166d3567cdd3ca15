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
    // A folder handed out to students may take no new file, and so no copy to rename over the file that they may write.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return {.written = false, .reason = file.errorString()};
    // commit() overlooks a failure of its own flush, and would put a truncated file in place.
    if (file.write(content) != content.size() || !file.flush()) {
        const QString reason = file.errorString();
        // Uncommitted, the save file would remove what it wrote, and so the file itself where it wrote in place.
        file.cancelWriting();
        file.commit();
        return {.written = false, .reason = reason};
    }
    if (!file.commit())
        return {.written = false, .reason = file.errorString()};
    return {};
}

bool remove_file(const QString& path) {
    return QFile::remove(path) || !QFile::exists(path);
}

} // namespace zelvan::editor
