#include "editor/toolchain/whole_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace zelvan::editor {
namespace {

WriteResult refused(const QFileDevice& file) {
    return {.written = false, .reason = file.errorString()};
}

// Writes `bytes` from `position` on, and gives how many the file took. A write may take only part of them, and only
// the next one then fails with the reason, which the device keeps.
qint64 write_at(QFileDevice& file, qint64 position, QByteArrayView bytes) {
    qint64 done = 0;
    if (!file.seek(position))
        return done;
    while (done < bytes.size()) {
        const qint64 count = file.write(bytes.data() + done, bytes.size() - done);
        if (count <= 0)
            break;
        done += count;
    }
    return done;
}

// Makes room for the whole content before the first old byte is overwritten, by writing first what lies beyond the
// old end: a full disk then refuses the save while the file still holds all it held. Whatever fails later, the old
// bytes overwritten so far are put back.
WriteResult write_in_place(const QString& path, const QByteArray& content) {
    QFile file{path};
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly))
        return refused(file);
    const QByteArray old = file.readAll();
    if (file.error() != QFile::NoError)
        return refused(file);

    const qint64 shared = std::min(old.size(), content.size());
    const QByteArrayView beyond = QByteArrayView{content}.sliced(shared);
    if (write_at(file, old.size(), beyond) != beyond.size()) {
        WriteResult result = refused(file);
        result.damaged = !file.resize(old.size());
        return result;
    }
    const QByteArrayView over = QByteArrayView{content}.first(shared);
    const qint64 overwritten = write_at(file, 0, over);
    if (overwritten == over.size() && file.resize(content.size()))
        return {};
    WriteResult result = refused(file);
    result.damaged =
        write_at(file, 0, QByteArrayView{old}.first(overwritten)) != overwritten || !file.resize(old.size());
    return result;
}

} // namespace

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
    // Unbuffered, each write that fails says why: commit() would overlook a failure of its own flush.
    QSaveFile file{path};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A folder handed out to students may take no new file, and so no copy to rename over the file that they may
        // write.
        if (const QFileInfo existing{path}; existing.isFile() && existing.isWritable())
            return write_in_place(path, content);
        return refused(file);
    }
    // Uncommitted, the copy is removed, and the file is as it was.
    if (write_at(file, 0, content) != content.size() || !file.commit())
        return refused(file);
    return {};
}

bool remove_file(const QString& path) {
    return QFile::remove(path) || !QFile::exists(path);
}

} // namespace zelvan::editor
