#include "editor/platform/recent_files.h"

#include "editor/control/text_encoding.h"

namespace zelvan::editor {

RecentFiles RecentFiles::load(const QString& list_path) {
    RecentFiles recent;
    recent.paths_ = decode_text(read_file(list_path).value_or(QByteArray{})).text.split(u'\n', Qt::SkipEmptyParts);
    return recent;
}

WriteResult RecentFiles::save(const QString& list_path) const {
    QString list;
    for (const QString& path : paths_)
        list += path + u'\n';
    return write_file(list_path, encode_text(list, {}).bytes);
}

namespace {

// Names that differ in letter case are different files here, as the file systems of this platform take them.
constexpr Qt::CaseSensitivity file_name_case = Qt::CaseSensitive;

} // namespace

void RecentFiles::record(const QString& path) {
    paths_.removeIf([&](const QString& listed) { return listed.compare(path, file_name_case) == 0; });
    paths_.prepend(path);
    if (paths_.size() > capacity)
        paths_.removeLast();
}

} // namespace zelvan::editor
