#include "tests/editor/support/window_test.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvan::editor {
namespace {

class Files : public WindowTest {
protected:
    QList<QAction*> recent_items(const QString& menu_name) {
        auto& menu = child<QMenu>(window(), menu_name);
        menu.popup({});
        menu.close();
        return menu.actions();
    }
};

// While one lives, no file grows beyond four bytes.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit small{4, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

// While one lives, the editor runs as a user who is not root, to whom the permissions of folders apply. Root becomes
// nobody, and keeps its own ids saved to come back to.
class AsStudent {
public:
    AsStudent() {
        if (geteuid() != 0)
            return;
        groups_.resize(getgroups(0, nullptr));
        groups_.resize(getgroups(static_cast<int>(groups_.size()), groups_.data()));
        dumpable_ = prctl(PR_GET_DUMPABLE);
        constexpr uid_t nobody = 65534;
        constexpr gid_t nogroup = 65534;
        if (setgroups(0, nullptr) == 0)
            left_ = Left::Groups;
        if (left_ == Left::Groups && setresgid(nogroup, nogroup, 0) == 0)
            left_ = Left::Group;
        if (left_ == Left::Group && setresuid(nobody, nobody, 0) == 0)
            left_ = Left::User;
        if (left_ != Left::User)
            back_to_root();
    }
    ~AsStudent() { back_to_root(); }
    AsStudent(const AsStudent&) = delete;
    AsStudent& operator=(const AsStudent&) = delete;

    bool acting() const { return geteuid() != 0; }

private:
    enum class Left { Nothing, Groups, Group, User };

    void back_to_root() {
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

    std::vector<gid_t> groups_;
    int dumpable_ = 1;
    Left left_ = Left::Nothing;
};

// A folder that a teacher hands out, and everyone may enter: the student may write the file in it, but may make no
// new file there.
class HandedOutFolder {
public:
    explicit HandedOutFolder(const QByteArray& content) {
        QFile file{this->file()};
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.setPermissions(file.permissions() | QFile::WriteOther);
        hand_out();
    }
    ~HandedOutFolder() { take_back(); }
    HandedOutFolder(const HandedOutFolder&) = delete;
    HandedOutFolder& operator=(const HandedOutFolder&) = delete;

    QString file() const { return folder_.filePath("tarea.zlv"); }
    QByteArray read() const {
        QFile file{this->file()};
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QStringList entries() const {
        return QDir{folder_.path()}.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void remove_file() const {
        take_back();
        EXPECT_TRUE(QFile::remove(file()));
        hand_out();
    }

private:
    void hand_out() const { EXPECT_EQ(chmod(QFile::encodeName(folder_.path()).constData(), 0555), 0); }
    void take_back() const { EXPECT_EQ(chmod(QFile::encodeName(folder_.path()).constData(), 0755), 0); }

    // In the shared temporary folder: the scratch folders lie where only their owner may go.
    QTemporaryDir folder_{"/tmp/zelvan class XXXXXX"};
};

TEST_F(Files, SavesANewTextUnderANameAndThenInPlace) {
    EXPECT_EQ(window().windowTitle(), "[Sin título] - Zelvan");
    type("año\n");
    expect_file_dialog("Guardar como", documents.path("new"));
    press("Ctrl+G");
    EXPECT_EQ(window().windowTitle(), "new.zlv - Zelvan");
    EXPECT_EQ(panel("Modificado"), "");
    EXPECT_FALSE(action("ADeshacer").isEnabled());

    press("X Ctrl+G Ctrl+N");
    EXPECT_EQ(documents.read("new.zlv"), "año\r\nx");
    EXPECT_EQ(window().windowTitle(), "[Sin título] - Zelvan");
    EXPECT_EQ(editor().text(), "");
}

TEST_F(Files, ShowTheCaretAtTheStartOfANewOrLoadedText) {
    type("begin\n  x");
    EXPECT_EQ(panel("Cursor"), "   2:   4");
    expect_question("[Sin Título]", QMessageBox::No);
    press("Ctrl+N");
    EXPECT_EQ(panel("Cursor"), "   1:   1");

    type("begin\n  x");
    expect_question("[Sin Título]", QMessageBox::No);
    open("a.zlv", "program a;\nbegin end.");
    EXPECT_EQ(panel("Cursor"), "   1:   1");
}

TEST_F(Files, CtrlAOpensAFileWhereverTheFocusIs) {
    auto& menus = *window().menuBar();
    const QList<std::pair<QString, std::function<void()>>> focuses{
        {"the text", [&] { editor().setFocus(); }},
        {"a menu closed with Escape",
         [&] {
             ASSERT_GT(menus.actions().size(), 1);
             QTest::mouseClick(&menus, Qt::LeftButton, {}, menus.actionGeometry(menus.actions().at(1)).center());
             ASSERT_NE(QApplication::activePopupWidget(), nullptr);
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
             ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
             ASSERT_EQ(window().focusWidget(), &menus);
         }},
        {"the list of errors",
         [&] {
             auto& list = child<QWidget>(window(), "LBErrores");
             list.show();
             list.setFocus();
             ASSERT_EQ(window().focusWidget(), &list);
         }},
    };
    for (const auto& [where, focus] : focuses) {
        focus();
        expect_file_dialog("Abrir", documents.write("b.zlv", where.toUtf8()));
        press("Ctrl+A");
        EXPECT_EQ(editor().text(), where);
        EXPECT_FALSE(editor().textCursor().hasSelection()) << where.toStdString();
    }
    // The menus still name the key beside Select All as beside Open.
    EXPECT_EQ(
        action("ASeleccionarTodo").text().split(u'\t'),
        (QStringList{"&Seleccionar todo", action("AAbrirArchivo").shortcut().toString(QKeySequence::NativeText)}));
}

TEST_F(Files, LeaveNothingOfTheFileDialogsInTheConfigurationFolder) {
    const QDir folder{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
    const auto entries = [&] { return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
    const QStringList before = entries();
    type("x");
    expect_file_dialog("Guardar como", documents.path("kept"));
    press("Ctrl+G");
    expect_file_dialog("Abrir", {});
    press("Ctrl+A");
    EXPECT_EQ(entries(), before);
}

TEST_F(Files, AsksBeforeAnyCommandThatWouldLoseChanges) {
    open("old.zlv", "\xF1");
    type("é");
    const std::vector<std::function<void()>> commands{
        [&] { press("Ctrl+N"); },
        [&] { press("Ctrl+A"); },
        [&] {
            const QList<QAction*> items = recent_items("Reabrir1");
            ASSERT_FALSE(items.isEmpty());
            items.front()->trigger();
        },
        [&] { action("ASalir").trigger(); },
        [&] { window().close(); },
    };
    for (const auto& command : commands) {
        expect_question("old.zlv", QMessageBox::Cancel);
        command();
        EXPECT_EQ(editor().text(), "éñ");
        EXPECT_TRUE(window().isVisible());
    }

    expect_question("old.zlv", QMessageBox::Yes);
    open("other.zlv", "other");
    EXPECT_EQ(documents.read("old.zlv"), "\xE9\xF1");

    type("x");
    expect_question("other.zlv", QMessageBox::No);
    action("ASalir").trigger();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(documents.read("other.zlv"), "other");
}

TEST_F(Files, CancellingTheSaveCancelsTheCommandThatAsked) {
    type("x");
    expect_question("[Sin Título]", QMessageBox::Yes);
    expect_file_dialog("Guardar como", {});
    press("Ctrl+N");
    EXPECT_EQ(editor().text(), "x");
}

TEST_F(Files, ASaveThatFailsLosesNothing) {
    open("work.zlv", "an hour's work");
    type("x");
    expect_question("work.zlv", QMessageBox::Yes);
    expect_message("Error", "No puedo guardar " + documents.path("work.zlv"));
    {
        const FullDisk full;
        press("Ctrl+N");
    }
    EXPECT_EQ(documents.files("*"), QStringList{"work.zlv"});
    EXPECT_EQ(documents.read("work.zlv"), "an hour's work");
    EXPECT_EQ(editor().text(), "xan hour's work");
    EXPECT_EQ(panel("Modificado"), "Modificado");
}

// Where nothing new can be made beside the file, it is written in place: then only a new file cannot be saved.
TEST_F(Files, SaveTheFileThatAStudentMayWriteInAFolderThatTakesNoNewFile) {
    if (!AsStudent{}.acting())
        GTEST_SKIP() << "no user but root can be had here, and folders refuse root nothing";
    const HandedOutFolder folder{"begin end."};
    expect_file_dialog("Abrir", folder.file());
    press("Ctrl+A");
    type("x");
    {
        const AsStudent student;
        press("Ctrl+G");
    }
    EXPECT_EQ(folder.read(), "xbegin end.");
    EXPECT_EQ(folder.entries(), QStringList{"tarea.zlv"});
    EXPECT_EQ(panel("Modificado"), "");

    type("y");
    expect_message("Error", "No puedo guardar " + folder.file());
    {
        const AsStudent student;
        const FullDisk full;
        press("Ctrl+G");
    }
    EXPECT_EQ(editor().text(), "xybegin end.");
    EXPECT_EQ(panel("Modificado"), "Modificado");

    folder.remove_file();
    expect_message("Error", "No puedo guardar " + folder.file() + "\n\nPermiso denegado");
    {
        const AsStudent student;
        press("Ctrl+G");
    }
    EXPECT_EQ(folder.entries(), QStringList{});
    EXPECT_EQ(panel("Modificado"), "Modificado");
}

TEST_F(Files, ARecentItemOpensItsOwnPath) {
    const auto none = recent_items("PMArchivosRecientes");
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.front()->text(), "(no hay archivos recientes)");
    EXPECT_FALSE(none.front()->isEnabled());

    const QString tenth = documents.write("p&v.zlv", "tenth");
    program.write("Recientes.ini", QByteArray{"/gone.zlv\r\n"}.repeated(9) + tenth.toUtf8() + "\r\n");
    start();
    const QList<QAction*> ten = recent_items("Reabrir1");
    ASSERT_EQ(ten.size(), 10);
    ten.at(9)->trigger();
    EXPECT_EQ(editor().text(), "tenth");
    const QList<QAction*> dropped_down = recent_items("PMArchivosRecientes");
    ASSERT_FALSE(dropped_down.isEmpty());
    EXPECT_EQ(dropped_down.front()->text(), "&1   " + documents.path("p&&v.zlv"));

    expect_message("Error", "No puedo abrir /gone.zlv");
    const QList<QAction*> reordered = recent_items("Reabrir1");
    ASSERT_GT(reordered.size(), 1);
    reordered.at(1)->trigger();
    EXPECT_EQ(editor().text(), "tenth");
    EXPECT_EQ(window().windowTitle(), "p&v.zlv - Zelvan");
}

TEST_F(Files, AStepThatFailsAtExitIsReportedAndTheOthersStillRun) {
    program.obstruct("Recientes.ini");
    program.write("temp$$$.obj", "");
    expect_message("Error", "No puedo guardar " + program.path("Recientes.ini"));
    window().close();
    EXPECT_EQ(configuration.files("*"), QStringList{"ZLVEditor.ini"});
    EXPECT_EQ(program.files("*"), QStringList{});

    program.dir().rmdir("Recientes.ini");
    configuration.obstruct("ZLVEditor.ini");
    start();
    program.write("temp$$$.lst", "");
    expect_message("Error", "No puedo guardar " + configuration.path("ZLVEditor.ini"));
    window().close();
    EXPECT_EQ(program.files("*"), QStringList{"Recientes.ini"});
}

} // namespace
} // namespace zelvan::editor
