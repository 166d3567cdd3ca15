// Where Qt's dialogs keep what they remember: one folder for the user, that no one else can have prepared.
#include "editor/platform/toolkit_folder.h"
#include "tests/editor/support/editor_process.h"
#include "tests/editor/support/scratch.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace zelvan::editor {
namespace {

// Hidden and System bring in dot files, sockets and broken links, which a plain listing would pass
// over and a test for leftovers would miss.
QStringList entries(const QDir& folder) {
    return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// isDir follows links, so a link to a folder has to be ruled out on its own. The permissions are
// compared for equality, not masked: the mode must be 0700, and a single bit for the group or for
// others fails. The User flags say for the calling process what the Owner flags say for the owner.
bool is_private_folder(const QString& path) {
    const QFileInfo folder{path};
    return folder.isDir() && !folder.isSymLink() && folder.ownerId() == geteuid() &&
           folder.permissions() == (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                    QFile::WriteUser | QFile::ExeUser);
}

TEST(ToolkitFolder, IsOnePrivateFolderThatEveryStartFindsAgain) {
    const Scratch temporary;
    // This ToolkitFolder is destroyed at the end of the statement, but the shared folder must
    // outlive it: the next lines still find it and put a file there.
    const QString first = ToolkitFolder{temporary.dir()}.path();
    EXPECT_TRUE(is_private_folder(first));
    EXPECT_TRUE(QFile{QDir{first}.filePath("QtProject.conf")}.open(QIODevice::WriteOnly));
    // A second start has to take the folder as it is, with the file in it, neither emptying it nor
    // making another beside it.
    EXPECT_EQ(ToolkitFolder{temporary.dir()}.path(), first);
    EXPECT_EQ(entries(temporary.dir()), QStringList{QFileInfo{first}.fileName()});
    EXPECT_EQ(entries(first), QStringList{"QtProject.conf"});
}

// Whatever is found in the folder's place is not used, and is left as it was.
TEST(ToolkitFolder, UsesAFreshFolderWhenTheNameIsTakenByAnythingElse) {
    const auto link_to_a_folder = [](const QString& path, const Scratch& elsewhere) {
        return QFile::link(elsewhere.dir().path(), path);
    };
    // The umask can take bits away from the mode given to mkdir, but not from the one given to
    // chmod, so the folder is open to others whatever the umask is.
    const auto folder_open_to_others = [](const QString& path, const Scratch&) {
        return mkdir(QFile::encodeName(path).constData(), 0) == 0 &&
               chmod(QFile::encodeName(path).constData(), 0755) == 0;
    };
    const auto file = [](const QString& path, const Scratch&) { return QFile{path}.open(QIODevice::WriteOnly); };
    // Its mode is private, so the owner alone tells it from a folder that may be used.
    const auto folder_of_another_user = [](const QString& path, const Scratch&) {
        constexpr uid_t nobody = 65534;
        return mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0 &&
               chown(QFile::encodeName(path).constData(), nobody, nobody) == 0;
    };
    const std::vector<std::pair<const char*, std::function<bool(const QString&, const Scratch&)>>> intruders{
        {"a link to a folder", link_to_a_folder},
        {"a folder open to others", folder_open_to_others},
        {"a file", file},
        {"a folder of another user", folder_of_another_user},
    };
    for (const auto& [what, make] : intruders) {
        if (std::string_view{what} == "a folder of another user" && geteuid() != 0)
            continue; // only root can give a folder away
        const Scratch temporary;
        const Scratch elsewhere;
        // The first start is there to learn the name that later ones will look for; its folder is
        // then removed and the intruder put in its place.
        const QString shared = ToolkitFolder{temporary.dir()}.path();
        ASSERT_TRUE(QDir{shared}.removeRecursively());
        ASSERT_TRUE(make(shared, elsewhere)) << what;
        const QFileInfo before{shared};

        QString own;
        {
            // The block ends the life of this folder before the checks below: a folder made
            // because the name was taken goes with its object, unlike the shared one.
            const ToolkitFolder folder{temporary.dir()};
            own = folder.path();
            EXPECT_NE(own, shared) << what;
            EXPECT_TRUE(is_private_folder(own)) << what;
        }
        EXPECT_FALSE(QFileInfo::exists(own)) << what;
        const QFileInfo after{shared};
        EXPECT_EQ(std::tuple(after.isSymLink(), after.permissions(), after.ownerId(), after.size()),
                  std::tuple(before.isSymLink(), before.permissions(), before.ownerId(), before.size()))
            << what;
        // Had the link been followed, files would turn up here, at its far end.
        EXPECT_EQ(entries(elsewhere.dir()), QStringList{}) << what;
        if (after.isDir()) {
            EXPECT_EQ(entries(shared), QStringList{}) << what;
        }
    }
}

// A killed process runs no destructors, so whatever the editor makes for itself stays behind. A
// new folder at each start would leave ten after this loop; the shared one is found again and
// leaves one.
TEST(ToolkitFolder, IsAllThatAKilledEditorLeavesInTheTemporaryDirectory) {
    const Scratch temporary;
    const Scratch configuration;
    const QString settings = configuration.write("ZLVEditor.ini", "[General]\n");
    QProcessEnvironment environment = environment_without_display();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Puts the editor's temporary files where the listing at the end sees them and nothing else
    // does.
    environment.insert("TMPDIR", temporary.dir().path());
    environment.insert("XDG_CONFIG_HOME", configuration.dir().path());

    for (int start = 1; start <= 10; ++start) {
        // The editor reads its settings as its window is made, and so after the folder.
        const ReadWatch reading{settings};
        QProcess editor;
        start_editor(editor, environment);
        // Killing the editor before it has read its settings could come too early for the folder
        // to exist, and the test would then show nothing.
        ASSERT_TRUE(reading.await()) << "start " << start << ": " << editor.readAllStandardError().toStdString();
        editor.kill();
        ASSERT_TRUE(editor.waitForFinished(process_patience_ms));
        // Makes sure that the kill ended the editor, and not an exit of its own that could have
        // tidied up.
        EXPECT_EQ(editor.exitStatus(), QProcess::CrashExit);
    }
    const QStringList left = entries(temporary.dir());
    ASSERT_EQ(left.size(), 1) << left.join(u' ').toStdString();
    EXPECT_TRUE(is_private_folder(temporary.path(left.front())));
}

} // namespace
} // namespace zelvan::editor
