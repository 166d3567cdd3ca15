/*
 * Works on files by their names within a temporary directory; a failure is reported through
 * EXPECT, so the test goes on after it.
 */
#include "tests/editor/support/scratch.h"

namespace zelvan::editor {

QString Scratch::write(const QString& name, const QByteArray& content) const {
    QFile file{path(name)};
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

QByteArray Scratch::read(const QString& name) const {
    QFile file{path(name)};
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QStringList Scratch::files(const QString& pattern) const {
    return dir().entryList({pattern}, QDir::Files, QDir::Name);
}

void Scratch::obstruct(const QString& name) const {
    // A file of that name would make mkdir fail. The result is ignored, since there may be none.
    QFile::remove(path(name));
    EXPECT_TRUE(dir().mkdir(name));
}

void Scratch::install_console_programs() const {
    for (const char* name : {"zlvcomp", "ufzrun", "zrun"})
        install(name, QDir{ZELVAN_PROGRAM_DIRECTORY}.filePath(name));
}

void Scratch::install(const QString& name, const QString& program) const {
    // An old entry must go first, because link does not overwrite.
    QFile::remove(path(name));
    EXPECT_TRUE(QFile::link(program, path(name)));
}

} // namespace zelvan::editor
