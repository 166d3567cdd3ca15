// The files last opened or saved under a new name, and the file that lists them.
#pragma once

#include "editor/toolchain/whole_files.h"

#include <QStringList>

namespace zelvan::editor {

class RecentFiles {
public:
    // Empty when the list cannot be read.
    static RecentFiles load(const QString& list_path);
    WriteResult save(const QString& list_path) const;

    // Newest first.
    const QStringList& paths() const { return paths_; }
    void record(const QString& path);

private:
    static constexpr qsizetype capacity = 5; // a longer list that was loaded stays as long

    QStringList paths_;
};

} // namespace zelvan::editor
