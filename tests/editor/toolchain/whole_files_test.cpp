/*
 * Checks that write_file either writes the whole content or leaves the old one, and gives the
 * reason when it fails. Folders and disks are prepared with the process's own rights, and just the
 * write runs as a student, because permissions do not hold root back. Where no student can be had,
 * the tests are skipped.
 */
#include "editor/toolchain/whole_files.h"
#include "tests/editor/support/classroom.h"
#include "tests/editor/support/printers.h"
#include "tests/support/file_size_limit.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace zelvan::editor {
namespace {

constexpr auto no_student = "no user but root can be had here, and folders refuse root nothing";

// Nearly a page of the disk, which the file keeps to itself; and what takes more than that page.
const QByteArray work = QByteArray{"writeln('una linea');\r\n"}.repeated(170);
// With pages of 4096 bytes, the 170 lines of 23 bytes make 3910 and fit in one. The 16 lines of 24
// bytes bring this to 4294, which needs a second.
const QByteArray longer = work + QByteArray{"writeln('otra linea');\r\n"}.repeated(16);
const QByteArray shorter = "begin end.\r\n";

WriteResult write_as_student(const QString& path, const QByteArray& content) {
    // Lives until the function returns, so the write happens as the student and the caller has its
    // own rights back for its checks.
    const AsStudent student;
    return write_file(path, content);
}

TEST(WholeFiles, AFullDiskLeavesTheFileAsItWasAndSaysWhy) {
    // The temporary ends with this condition, so the process is root again in time to mount the
    // disk.
    if (!AsStudent{}.acting())
        GTEST_SKIP() << no_student;
    struct Case {
        const char* what;
        bool takes_new_files;
        QByteArray content;
        bool written;
    };
    const std::vector<Case> cases{
        {"more, where no new file is taken", false, longer, false},
        {"less, which overwrites what the file holds", false, shorter, true},
        {"more, in a copy", true, longer, false},
        {"less, in a copy that needs room of its own", true, shorter, false},
    };
    for (const auto& [what, takes_new_files, content, written] : cases) {
        const SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << "only root may mount the small disk that this fills";
        // Declared after the disk, and so removed before it is unmounted.
        const HandedOutFolder folder{work, disk.path()};
        if (takes_new_files)
            folder.open_to_new_files();
        // Comes after the file is in place. Overwriting can then reuse the page that the file
        // holds, whereas even the 12 bytes of a shorter copy need a new page and fail.
        disk.fill();

        const WriteResult result = write_as_student(folder.file(), content);
        EXPECT_EQ(result.written, written) << what;
        EXPECT_EQ(result.reason, written ? "" : "No queda espacio en el dispositivo") << what;
        EXPECT_FALSE(result.damaged) << what;
        EXPECT_EQ(folder.read(), written ? content : work) << what;
        EXPECT_EQ(folder.entries(), QStringList{"tarea.zlv"}) << what;
    }
}

// Where no new file may be made, the file is written in place; a write that stops part of the way, as on a disk that
// fills up meanwhile, takes back what it wrote.
TEST(WholeFiles, AWriteInPlaceThatStopsPartOfTheWayLeavesTheFileAsItWas) {
    if (!AsStudent{}.acting())
        GTEST_SKIP() << no_student;
    struct Case {
        const char* what;
        QByteArray old;
        QByteArray content;
        rlim_t limit;
    };
    const std::vector<Case> cases{
        {"beyond the old end", "0123456789", "abcdefghijklmnopqrstuvwxyz", 16},
        {"over the old bytes", "0123456789abcdefghij", "ABCDEFGHIJKL", 8},
    };
    for (const Case& row : cases) {
        const HandedOutFolder folder{row.old};
        const WriteResult result = [&] {
            // The limit ends with the lambda, before the results are checked.
            const test::FileSizeLimit full{row.limit};
            return write_as_student(folder.file(), row.content);
        }();
        EXPECT_FALSE(result.written) << row.what;
        EXPECT_EQ(result.reason, QString::fromLocal8Bit(std::strerror(EFBIG))) << row.what;
        EXPECT_FALSE(result.damaged) << row.what;
        EXPECT_EQ(folder.read(), row.old) << row.what;
    }
}

TEST(WholeFiles, AFileThatMayNotBeWrittenIsLeftAsItWas) {
    if (!AsStudent{}.acting())
        GTEST_SKIP() << no_student;
    for (const bool takes_new_files : {false, true}) {
        const HandedOutFolder folder{work};
        if (takes_new_files)
            folder.open_to_new_files();
        // In a folder that takes new files, a copy could replace the file in spite of these
        // permissions, so write_file has to refuse by the file's own.
        ASSERT_TRUE(QFile::setPermissions(folder.file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        const WriteResult result = write_as_student(folder.file(), shorter);
        EXPECT_FALSE(result.written) << takes_new_files;
        EXPECT_EQ(result.reason, "El archivo existente " + folder.file() + " no es grabable") << takes_new_files;
        EXPECT_EQ(folder.read(), work) << takes_new_files;
        EXPECT_EQ(folder.entries(), QStringList{"tarea.zlv"}) << takes_new_files;
    }
}

} // namespace
} // namespace zelvan::editor
