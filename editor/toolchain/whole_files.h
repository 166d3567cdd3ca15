// Reading and writing whole files.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvan::editor {

struct [[nodiscard]] WriteResult {
    bool written = true;
    QString reason; // the system's, when the file was not written
};

// Nothing when `path` is not a regular file or cannot be read to its end.
std::optional<QByteArray> read_file(const QString& path);

// All or nothing wherever the folder takes a new file: after a failure the file is as it was. Where the folder takes
// none, the file is written in place, and a failure may leave part of it.
WriteResult write_file(const QString& path, const QByteArray& content);

// Whether the file is gone, which it also is when it never existed.
bool remove_file(const QString& path);

} // namespace zelvan::editor
