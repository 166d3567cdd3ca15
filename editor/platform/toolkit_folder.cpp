#include "editor/platform/toolkit_folder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zelvan::editor {
namespace {

constexpr mode_t access_bits = 0777;

// Not followed if it is a link: what counts is the name itself.
bool is_private_folder(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & access_bits) == S_IRWXU;
}

} // namespace

ToolkitFolder::ToolkitFolder(const QDir& temporary) {
    const QString name = "ZLVEditor-" + QString::number(geteuid());
    const QString path = temporary.filePath(name);
    // Fails when the name is taken, and then what took it decides.
    mkdir(QFile::encodeName(path).constData(), S_IRWXU);
    if (is_private_folder(path))
        shared_ = path;
    else
        own_.emplace(temporary.filePath(name + "-XXXXXX"));
}

QString ToolkitFolder::path() const {
    if (own_)
        return own_->isValid() ? own_->path() : "/dev/null";
    return shared_;
}

} // namespace zelvan::editor
