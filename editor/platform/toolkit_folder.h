// The folder in which Qt's own dialogs keep what they remember, such as the folders that were visited.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <optional>

namespace zelvan::editor {

// One folder a user under the temporary directory, made for the user alone and found again by every start, so that
// an editor that is killed leaves nothing more behind. Anything else by its name (a link, a file, a folder of another
// user or one that others may enter) is left alone, and this start keeps its own fresh folder, which goes with it.
class ToolkitFolder {
public:
    explicit ToolkitFolder(const QDir& temporary);

    // When not even a fresh folder could be made, a place below which nothing can be made: the dialogs then remember
    // nothing.
    QString path() const;

private:
    QString shared_;
    std::optional<QTemporaryDir> own_;
};

} // namespace zelvan::editor
