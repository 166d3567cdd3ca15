/*
 * Lets a test that runs as root meet the limits of an ordinary user and of a full disk. AsStudent
 * drops root's identity in steps that can be undone, HandedOutFolder holds a file that others may
 * write in a folder they may not change, and SmallDisk mounts a tiny file system and fills it.
 * Folder modes are changed as the owner or root, so outside the time spent as a student.
 */
#include "tests/editor/support/classroom.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvan::editor {
namespace {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

void change_mode(const QString& path, mode_t mode) {
    EXPECT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

} // namespace

// The order matters: groups can be changed only with root's privileges, so the user goes last. The
// saved ids stay 0, which is what lets back_to_root return. left_ records how far this came, and a
// failure halfway undoes the steps taken.
AsStudent::AsStudent() {
    if (geteuid() != 0)
        return;
    // The first call only counts the groups; the second fills the list.
    groups_.resize(getgroups(0, nullptr));
    groups_.resize(getgroups(static_cast<int>(groups_.size()), groups_.data()));
    dumpable_ = prctl(PR_GET_DUMPABLE);
    if (setgroups(0, nullptr) == 0)
        left_ = Left::Groups;
    if (left_ == Left::Groups && setresgid(nogroup, nogroup, 0) == 0)
        left_ = Left::Group;
    if (left_ == Left::Group && setresuid(nobody, nobody, 0) == 0)
        left_ = Left::User;
    if (left_ != Left::User)
        back_to_root();
}

// Also true for a process that was not root to begin with and had nothing to leave.
bool AsStudent::acting() const {
    return geteuid() != 0;
}

// Undoes the steps in reverse, the user first, since restoring the groups needs root's privileges
// again. The comparisons rely on the order of the Left values.
void AsStudent::back_to_root() {
    if (left_ == Left::User) {
        EXPECT_EQ(setresuid(0, 0, 0), 0);
        // Leaving root has reset whether the process may be dumped or traced.
        prctl(PR_SET_DUMPABLE, dumpable_);
    }
    if (left_ >= Left::Group) {
        EXPECT_EQ(setresgid(0, 0, 0), 0);
    }
    if (left_ >= Left::Groups) {
        EXPECT_EQ(setgroups(groups_.size(), groups_.data()), 0);
    }
    left_ = Left::Nothing;
}

// Not in the test's own temporary folder: the scratch folders lie where only their owner may go.
HandedOutFolder::HandedOutFolder(const QByteArray& content, const QString& parent)
    : folder_{QDir{parent}.filePath("zelvan class XXXXXX")} {
    QFile file{this->file()};
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(content), content.size());
    file.setPermissions(file.permissions() | QFile::ReadOther | QFile::WriteOther);
    hand_out();
}

QByteArray HandedOutFolder::read() const {
    QFile file{this->file()};
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QStringList HandedOutFolder::entries() const {
    return QDir{folder_.path()}.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Deleting a file takes write permission on its folder, not on the file, so the folder is made
// writable for a moment.
void HandedOutFolder::remove_file() const {
    take_back();
    EXPECT_TRUE(QFile::remove(file()));
    hand_out();
}

void HandedOutFolder::open_to_new_files() const {
    change_mode(folder_.path(), 0777);
}

// Anyone may enter and list the folder, but without root's privileges no one can create, rename or
// delete in it; the file can still be overwritten in place.
void HandedOutFolder::hand_out() const {
    change_mode(folder_.path(), 0555);
}

void HandedOutFolder::take_back() const {
    change_mode(folder_.path(), 0755);
}

SmallDisk::SmallDisk() {
    const QByteArray where = QFile::encodeName(path());
    // Mounting takes privileges; where it fails, mounted_ stays false and the destructor unmounts
    // nothing.
    mounted_ = mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k,mode=755") == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        EXPECT_EQ(umount(QFile::encodeName(path()).constData()), 0);
    }
}

// Call this only when mounted, or the loop writes to the disk beneath. Unbuffered makes a full
// disk show at the write itself: at most 16 pages of 4096 bytes fit in 64k.
void SmallDisk::fill() const {
    QFile filler{QDir{path()}.filePath("filler")};
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'f');
    while (filler.write(page) > 0) {
    }
    EXPECT_EQ(filler.error(), QFile::ResourceError) << filler.errorString().toStdString();
}

} // namespace zelvan::editor
