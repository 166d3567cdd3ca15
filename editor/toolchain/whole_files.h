// Reading and writing whole files.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvan::editor {

struct [[nodiscard]] WriteResult {
    bool written = true;
    QString reason;       // the system's, when the file was not written
    bool damaged = false; // when the file was left holding neither its old content nor the new
};

// Nothing when `path` is not a regular file or cannot be read to its end.
std::optional<QByteArray> read_file(const QString& path);

// All or nothing: after a failure the file is as it was, unless `damaged` says otherwise. That can only happen where
// the folder takes no new file, so that the file is written in place, and what it held cannot be put back.
WriteResult write_file(const QString& path, const QByteArray& content);

// Whether the file is gone, which it also is when it never existed.
bool remove_file(const QString& path);

} // namespace zelvan::editor
