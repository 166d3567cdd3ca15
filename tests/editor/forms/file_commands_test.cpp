/*
 * Drives saving, opening and closing through the window and checks the files on disk, the title,
 * the text and the Modificado panel. A test announces the dialog it expects, with the answer to
 * give, before it presses the key that brings the dialog up. Failing saves come from a size limit,
 * a folder that refuses new files, a full disk, an obstructed name or a result built by hand.
 * After a failed save the checks look for both the old file and the unsaved text.
 */
#include "editor/forms/messages.h"
#include "tests/editor/support/classroom.h"
#include "tests/editor/support/window_test.h"
#include "tests/support/file_size_limit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

namespace zelvan::editor {
namespace {

class Files : public WindowTest {
protected:
    // popup() emits aboutToShow, the menu's chance to bring its items up to date before they are
    // read. Ask again after opening a file, as the tests do, because the order changes.
    QList<QAction*> recent_items(const QString& menu_name) {
        auto& menu = child<QMenu>(window(), menu_name);
        menu.popup({});
        menu.close();
        return menu.actions();
    }

    // The whole of its text.
    void expect_error(const QString& text) {
        // The handler holds its own copy of the text, since it may run after this call has
        // returned. The cast to a reference throws if the dialog is no message box.
        expect_dialog("Error", [text](QDialog& dialog) {
            const auto& box = dynamic_cast<QMessageBox&>(dialog);
            EXPECT_EQ(box.text(), text);
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
    }
};

TEST_F(Files, SavesANewTextUnderANameAndThenInPlace) {
    EXPECT_EQ(window().windowTitle(), "[Sin título] - Zelvan");
    type("año\n");
    expect_file_dialog("Guardar como", documents.path("new"));
    press("Ctrl+G");
    EXPECT_EQ(window().windowTitle(), "new.zlv - Zelvan");
    EXPECT_EQ(panel("Modificado"), "");
    EXPECT_FALSE(action("ADeshacer").isEnabled());

    // The text now has a name, so this save expects no dialog, and the saved text lets Ctrl+N
    // through without a question. On disk the line ends in CR LF.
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
             // An ASSERT returns from this lambda alone, so the loop below would still go on to
             // open the file.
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
        // The file holds the name of the case, so equal text proves that this round's file was
        // loaded; the lack of a selection shows that Ctrl+A did not also select all.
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
    // One byte, ñ in Latin-1. With é typed before it, the saved file must be the two bytes E9 F1.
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
        // The limit lives only inside the braces, so the checks below read the file without it.
        const test::FileSizeLimit full{4};
        press("Ctrl+N");
    }
    EXPECT_EQ(documents.files("*"), QStringList{"work.zlv"});
    EXPECT_EQ(documents.read("work.zlv"), "an hour's work");
    EXPECT_EQ(editor().text(), "xan hour's work");
    EXPECT_EQ(panel("Modificado"), "Modificado");
}

// Where nothing new can be made beside the file, it is written in place: then only a new file cannot be saved.
TEST_F(Files, SaveTheFileThatAStudentMayWriteInAFolderThatTakesNoNewFile) {
    // This AsStudent is a temporary that ends with the condition, so the setup below runs as the
    // original user.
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
        // The write in place fails here, so the old contents must be back afterwards.
        const test::FileSizeLimit full{4};
        press("Ctrl+G");
    }
    EXPECT_EQ(folder.read(), "xbegin end.");
    EXPECT_EQ(folder.entries(), QStringList{"tarea.zlv"});
    EXPECT_EQ(editor().text(), "xybegin end.");
    EXPECT_EQ(panel("Modificado"), "Modificado");

    // Without the file, the save would have to create one, which the folder refuses the student.
    folder.remove_file();
    expect_message("Error", "No puedo guardar " + folder.file() + "\n\nPermiso denegado");
    {
        const AsStudent student;
        press("Ctrl+G");
    }
    EXPECT_EQ(folder.entries(), QStringList{});
    EXPECT_EQ(panel("Modificado"), "Modificado");
}

TEST_F(Files, ASaveThatFindsTheDiskFullSaysSoAndLeavesTheFileAsItWas) {
    if (!AsStudent{}.acting())
        GTEST_SKIP() << "no user but root can be had here, and folders refuse root nothing";
    const SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "only root may mount the small disk that this fills";
    // Nearly a page, which the file keeps to itself, and more than a page once the student has added to it.
    const QByteArray work = QByteArray{"writeln('una linea');\r\n"}.repeated(170);
    const HandedOutFolder folder{work, disk.path()};
    // Fill the disk only once the file is on it, or there would be no room for the file itself.
    disk.fill();
    expect_file_dialog("Abrir", folder.file());
    press("Ctrl+A");
    press("Ctrl+End");
    // The file starts at 170 times 23 bytes, 3910; these 16 lines add 24 bytes each with CR LF,
    // making 4294, past a page of 4096.
    type(QString{"\nwriteln('otra linea');"}.repeated(16));

    expect_error("No puedo guardar " + folder.file() + "\n\nNo queda espacio en el dispositivo");
    {
        const AsStudent student;
        press("Ctrl+G");
    }
    EXPECT_EQ(folder.read(), work);
    EXPECT_EQ(folder.entries(), QStringList{"tarea.zlv"});
    EXPECT_EQ(panel("Modificado"), "Modificado");
}

// Where what a file held could not be put back after a write in place failed.
TEST_F(Files, AFileLeftDamagedIsSaidToBe) {
    // The same result goes to both functions; only check_saved adds that the text is still in the
    // editor, as Recientes.ini has no text there.
    const WriteResult damaged{.written = false, .reason = "Error de entrada/salida", .damaged = true};
    expect_error("No puedo guardar tarea.zlv\n\nError de entrada/salida\n\n"
                 "El archivo en disco ha quedado dañado, pero el texto sigue en el editor.");
    EXPECT_FALSE(check_saved(&window(), "tarea.zlv", damaged));
    expect_error("No puedo guardar Recientes.ini\n\nError de entrada/salida\n\nEl archivo en disco ha quedado dañado.");
    EXPECT_FALSE(check_written(&window(), "Recientes.ini", damaged));
}

TEST_F(Files, ARecentItemOpensItsOwnPath) {
    const auto none = recent_items("PMArchivosRecientes");
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.front()->text(), "(no hay archivos recientes)");
    EXPECT_FALSE(none.front()->isEnabled());

    const QString tenth = documents.write("p&v.zlv", "tenth");
    // Nine missing paths put the real file at index 9. The list must be written before start(), so
    // that the new window reads it.
    program.write("Recientes.ini", QByteArray{"/gone.zlv\r\n"}.repeated(9) + tenth.toUtf8() + "\r\n");
    start();
    const QList<QAction*> ten = recent_items("Reabrir1");
    ASSERT_EQ(ten.size(), 10);
    ten.at(9)->trigger();
    EXPECT_EQ(editor().text(), "tenth");
    const QList<QAction*> dropped_down = recent_items("PMArchivosRecientes");
    ASSERT_FALSE(dropped_down.isEmpty());
    // The opened file has moved to the front. A single ampersand would mark a shortcut letter in a
    // menu, so the one in the name is doubled.
    EXPECT_EQ(dropped_down.front()->text(), "&1   " + documents.path("p&&v.zlv"));

    expect_message("Error", "No puedo abrir /gone.zlv");
    const QList<QAction*> reordered = recent_items("Reabrir1");
    ASSERT_GT(reordered.size(), 1);
    // Index 1 now holds a missing path; its failure must leave the open text and title alone.
    reordered.at(1)->trigger();
    EXPECT_EQ(editor().text(), "tenth");
    EXPECT_EQ(window().windowTitle(), "p&v.zlv - Zelvan");
}

TEST_F(Files, AStepThatFailsAtExitIsReportedAndTheOthersStillRun) {
    // The obstacle is a directory with that name, as the rmdir below shows, and files() does not
    // list it. The settings must still be written and the temporary file removed.
    program.obstruct("Recientes.ini");
    program.write("temp$$$.obj", "");
    expect_message("Error", "No puedo guardar " + program.path("Recientes.ini"));
    window().close();
    EXPECT_EQ(configuration.files("*"), QStringList{"ZLVEditor.ini"});
    EXPECT_EQ(program.files("*"), QStringList{});

    program.dir().rmdir("Recientes.ini");
    // Now the other way round: the settings cannot be written, but the recent list and the cleanup
    // must still succeed.
    configuration.obstruct("ZLVEditor.ini");
    start();
    program.write("temp$$$.lst", "");
    expect_message("Error", "No puedo guardar " + configuration.path("ZLVEditor.ini"));
    window().close();
    EXPECT_EQ(program.files("*"), QStringList{"Recientes.ini"});
}

} // namespace
} // namespace zelvan::editor
