// What a student's files meet in a classroom: a user who is not root, folders that a teacher hands out, and disks
// that fill up.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>
#include <vector>

namespace zelvan::editor {

// While one lives, the process runs as a user who is not root, to whom the permissions of folders apply. Root becomes
// nobody, and keeps its own ids saved to come back to.
class AsStudent {
public:
    AsStudent();
    ~AsStudent() { back_to_root(); }
    AsStudent(const AsStudent&) = delete;
    AsStudent& operator=(const AsStudent&) = delete;

    bool acting() const;

private:
    enum class Left { Nothing, Groups, Group, User };

    void back_to_root();

    std::vector<gid_t> groups_;
    int dumpable_ = 1;
    Left left_ = Left::Nothing;
};

// A folder that a teacher hands out, and everyone may enter: the student may write the file in it, but may make no
// new file there.
class HandedOutFolder {
public:
    // In `parent`, which everyone must be able to enter.
    explicit HandedOutFolder(const QByteArray& content, const QString& parent = "/tmp");
    ~HandedOutFolder() { take_back(); }
    HandedOutFolder(const HandedOutFolder&) = delete;
    HandedOutFolder& operator=(const HandedOutFolder&) = delete;

    QString file() const { return folder_.filePath("tarea.zlv"); }
    QByteArray read() const;
    QStringList entries() const;
    void remove_file() const;
    // From then on the student may also make new files in it.
    void open_to_new_files() const;

private:
    void hand_out() const;
    void take_back() const;

    QTemporaryDir folder_;
};

// A file system of its own, a few pages large, which only root may mount.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return mount_point_.path(); }
    // Takes all the room that is left on it.
    void fill() const;

private:
    // In the shared temporary folder, so that a student may enter it.
    QTemporaryDir mount_point_{"/tmp/zelvan disk XXXXXX"};
    bool mounted_ = false;
};

} // namespace zelvan::editor
