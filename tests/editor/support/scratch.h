// A directory of a test's own. Its name has blanks and a "$", which a shell would trip over.
#pragma once

#include "tests/editor/support/printers.h"

#include <QDir>
#include <QTemporaryDir>

namespace zelvan::editor {

class Scratch {
public:
    QDir dir() const { return directory_.path(); }
    QString path(const QString& name) const { return directory_.filePath(name); }

    // Gives the path.
    QString write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;
    QStringList files(const QString& pattern) const;

    // Makes writing the file fail, also for root: a directory takes its name.
    void obstruct(const QString& name) const;

    void install_console_programs() const;
    void install(const QString& name, const QString& program) const;

private:
    QTemporaryDir directory_{QDir::temp().filePath("zelvan $HOME XXXXXX")};
};

} // namespace zelvan::editor
