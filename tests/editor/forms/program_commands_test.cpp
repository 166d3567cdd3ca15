// From the keyboard to the real compiler and interpreters, and back to the marked line.
#include "editor/platform/console_view.h"
#include "tests/editor/support/window_test.h"

#include <QFile>
#include <QListWidget>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

#include <sys/wait.h>

namespace zelvan::editor {
namespace {

using namespace Qt::StringLiterals;

// An upper bound for waits on real processes. qWaitFor returns as soon as its condition holds, so
// the length costs time only when something fails.
constexpr int patience_ms = 60'000;
constexpr auto rerun_question = "Type r and RETURN to rerun";

// Runs programs through the window with the console programs installed by the constructor, before
// a test body types its first key. The await_ helpers are for dialog handlers, where the console
// is open; the click_ helpers work on the list and tabs that a compile or run leaves behind.
class Program : public WindowTest {
protected:
    Program() { program.install_console_programs(); }

    // The text may stand anywhere in the output, including what came earlier, so wait for
    // something not yet printed. On a timeout the failure shows the whole output.
    static void await_output(QDialog& console, const QString& text) {
        const auto& view = child<ConsoleView>(console);
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.toPlainText().contains(text); }, patience_ms))
            << view.toPlainText().toStdString();
    }

    static void await_end(QDialog& console) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !console.isVisible(); }, patience_ms));
    }

    void expect_errors() { expect_message("Resultado de la compilación", "Se han encontrado errores de compilación"); }

    QListWidget& list() const { return child<QListWidget>(window(), "LBErrores"); }
    QTabBar& tabs() const { return child<QTabBar>(window(), "TabProcesos"); }

    QStringList entries() const {
        QStringList texts;
        for (int row = 0; row < list().count(); ++row)
            texts.append(list().item(row)->text());
        return texts;
    }

    void click_entry(int row) const {
        // item() returns null for a row out of range, which becomes a test failure here instead of
        // a crash. The click goes to the viewport because visualItemRect is in its coordinates.
        const QListWidgetItem* entry = list().item(row);
        if (entry == nullptr) {
            ADD_FAILURE() << "there is no entry " << row;
            return;
        }
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(entry).center());
    }

    // Captions must match exactly, including the (activo) carried by a process that has not
    // finished; a finished one has its bare name, like done in the deadlock test.
    void click_tab(const QString& caption) const {
        for (int index = 0; index < tabs().count(); ++index) {
            if (tabs().tabText(index) == caption)
                return QTest::mouseClick(&tabs(), Qt::LeftButton, {}, tabs().tabRect(index).center());
        }
        ADD_FAILURE() << "there is no tab " << caption.toStdString();
    }

    // Answers the rerun question with n, which closes the console.
    void run(const QString& title, const QString& keys) {
        expect_dialog(title, [](QDialog& console) {
            await_output(console, rerun_question);
            // The qualified name reaches the free function that takes a widget; inside the fixture
            // a plain type would find the one-argument member that types into the editor.
            editor::type(console, "n\n");
            await_end(console);
        });
        press(keys);
    }

    void run_unfairly() { run("Ejecución injusta", "Ctrl+F11"); }

    // Turns the optional, zero-based mark into text that a failure can show. A mark of 3 gives the
    // fourth line, and the two placeholders tell no mark from a mark beyond the last line.
    QString marked_text() const {
        return editor().marked_line() ? editor().text().split(u'\n').value(*editor().marked_line(), "<past the end>")
                                      : "<none>";
    }
};

TEST_F(Program, IsTypedCompiledMendedAndRun) {
    type("program twice;\n"
         "var n: integer;\n"
         "begin\n"
         "write('número? '); readln(n); m := 1;\n"
         "n := (n + n;\n"
         "writeln(n:1)\n"
         "end.");
    expect_errors();
    press("Ctrl+F11");
    EXPECT_EQ(panel("Compilacion"), "Error en la compilación");
    EXPECT_EQ(entries(), (QStringList{"Error E0 (4): identificador no declarado", "Error E5 (5): se esperaba ')'"}));
    EXPECT_EQ(editor().marked_line(), 3);
    EXPECT_EQ(panel("Modificado"), "Modificado");
    EXPECT_FALSE(action("ADeshacer").isEnabled());

    // Both repairs stay within their lines, so the line numbers of the last compile still fit when
    // the other entry is clicked. End and Left put the caret before the semicolon, which gives (n
    // + n);
    click_entry(1);
    EXPECT_EQ(editor().marked_line(), 4);
    press("End Left");
    type(")");
    click_entry(0);
    press("End Ctrl+Backspace Ctrl+Backspace");

    expect_dialog("Ejecución justa", [](QDialog& console) {
        await_output(console, "número? ");
        // The typed 21 is echoed into the output and then doubled to 42. Ctrl+D at the rerun
        // question ends the console as n does in run().
        editor::type(console, "21\n");
        await_output(console, "número? 21\n42\n");
        await_output(console, rerun_question);
        editor::press(console, "Ctrl+D");
        await_end(console);
    });
    press("Ctrl+F10");
    EXPECT_EQ(panel("Compilacion"), "Compilado con éxito");
    EXPECT_FALSE(list().isVisible() || tabs().isVisible());
    EXPECT_EQ(marked_text(), "<none>");
}

TEST_F(Program, ShowsWhereEachProcessOfADeadlockStands) {
    open("stuck.zlv", "program stuck;\n"
                      "var s: semaphore; c: char;\n"
                      "process inside;\n"
                      "begin\n"
                      "  wait(s); signal(s); { halfway }\n"
                      "end;\n"
                      "process before;\n"
                      "begin\n"
                      "  wait(s);\n"
                      "\n"
                      "  signal(s); { next }\n"
                      "end;\n"
                      "process done; begin end;\n"
                      "begin initial(s, 0); cobegin inside; before; done coend end.\n");
    // With s at 0 both waiting processes block for good, while done ends at once, which leaves a
    // deadlock.
    run_unfairly();
    EXPECT_EQ(entries().value(3), "Reason:   deadlock");
    ASSERT_FALSE(entries().isEmpty());
    EXPECT_TRUE(entries().back().startsWith("s ")); // it comes after the NUL that is the value of c
    EXPECT_EQ(marked_text(), "<none>");

    click_tab("inside (activo)");
    EXPECT_EQ(marked_text(), "  wait(s); signal(s); { halfway }");
    click_tab("before (activo)");
    EXPECT_EQ(marked_text(), "  wait(s);");
    // Choosing a tab also selects the heading of that process in the list; the entry below it
    // leads to its line, index 8, where before waits.
    ASSERT_NE(list().currentItem(), nullptr);
    EXPECT_EQ(list().currentItem()->text(), "Process before");
    click_entry(list().currentRow() + 1);
    EXPECT_EQ(editor().caret_line(), 8);
    // A finished process stands nowhere, so choosing it must remove the mark that before left.
    click_tab("done");
    EXPECT_EQ(marked_text(), "<none>");

    press("Ctrl+N");
    EXPECT_FALSE(list().isVisible() || tabs().isVisible());
}

// The statement that made a process wait often ends its line, and its last instruction is generated only once the
// next line has been read. The unfair scheduler runs the lowest process that can run, so each program always ends the
// same way; and the halts come before anybody's time is up.
TEST_F(Program, MarksTheStatementAtWhichEachProcessStopped) {
    struct Case {
        QByteArray source;
        std::vector<std::pair<QString, QString>> marks; // a tab, and the line that it marks
    };
    // In crossed, p takes a and waits for go; q takes b, signals go and waits for a, and p then
    // waits for b: each holds what the other needs. In pair nobody receives from c or sends on d.
    // In choices and timing a division by zero halts the program while others are still waiting.
    // In meeting the server waits on s, which nobody signals, so the caller is left at its call.
    const Case cases[] = {
        {"program crossed;\n"
         "var a, b, go: semaphore;\n"
         "process p;\n"
         "begin\n"
         "  wait(a); wait(go);\n"
         "  wait(b);\n"
         "  writeln(1)\n"
         "end;\n"
         "process q;\n"
         "begin\n"
         "  wait(b); signal(go);\n"
         "  wait(a);\n"
         "  writeln(2)\n"
         "end;\n"
         "begin initial(a, 1); initial(b, 1); cobegin p; q coend end.\n",
         {{"p (activo)", "  wait(b);"}, {"q (activo)", "  wait(a);"}}},
        {"program pair;\n"
         "var c, d: channel of integer;\n"
         "process left;\n"
         "begin\n"
         "  c ! 1\n"
         "end;\n"
         "process right;\n"
         "var y: integer;\n"
         "begin\n"
         "  d ? y\n"
         "end;\n"
         "begin cobegin left; right coend end.\n",
         {{"left (activo)", "  c ! 1"}, {"right (activo)", "  d ? y"}}},
        // A select waits where its last alternative ends, or at the "or" before "terminate".
        {"program choices;\n"
         "var c: channel of integer;\n"
         "process waiter;\n"
         "var x: integer;\n"
         "begin\n"
         "  select\n"
         "    c ? x;\n"
         "  or\n"
         "    timeout 100\n"
         "  end\n"
         "end;\n"
         "process idler;\n"
         "entry e;\n"
         "begin\n"
         "  select\n"
         "    accept e do null;\n"
         "  or terminate\n"
         "  end\n"
         "end;\n"
         "process divider;\n"
         "var n, m: integer;\n"
         "begin\n"
         "  m := n div 0\n"
         "    + 1\n"
         "end;\n"
         "begin cobegin waiter; idler; divider coend end.\n",
         {{"waiter (activo)", "    timeout 100"},
          {"idler (activo)", "  or terminate"},
          {"divider (activo)", "  m := n div 0"}}},
        {"program meeting;\n"
         "var s: semaphore;\n"
         "process server;\n"
         "entry e;\n"
         "begin\n"
         "  wait(s);\n"
         "  accept e do null\n"
         "end;\n"
         "process caller;\n"
         "begin\n"
         "  server.e\n"
         "end;\n"
         "process host;\n"
         "entry f;\n"
         "begin\n"
         "  accept f do\n"
         "    null\n"
         "end;\n"
         "begin cobegin server; caller; host coend end.\n",
         {{"caller (activo)", "  server.e"}, {"host (activo)", "  accept f do"}}},
        // The one who resumes waits for the monitor, which the resumed keeps while it waits on s.
        {"program monitors;\n"
         "var s: semaphore;\n"
         "monitor m;\n"
         "  export pause, rest, wake, visit;\n"
         "  var c, d: condition;\n"
         "  procedure pause;\n"
         "  begin\n"
         "    delay(d)\n"
         "  end;\n"
         "  procedure rest;\n"
         "  begin\n"
         "    delay(c); wait(s)\n"
         "  end;\n"
         "  procedure wake;\n"
         "  begin\n"
         "    resume(c)\n"
         "  end;\n"
         "  procedure visit;\n"
         "  begin\n"
         "  end;\n"
         "end;\n"
         "process pauser; begin m.pause end;\n"
         "process rester; begin m.rest end;\n"
         "process waker; begin m.wake end;\n"
         "process visitor;\n"
         "begin\n"
         "  m.visit\n"
         "end;\n"
         "begin cobegin pauser; rester; waker; visitor coend end.\n",
         {{"pauser (activo)", "    delay(d)"},
          {"rester (activo)", "    delay(c); wait(s)"},
          {"waker (activo)", "    resume(c)"},
          {"visitor (activo)", "  m.visit"}}},
        // A caller whose guard is closed waits at the guard.
        {"program guards;\n"
         "resource r;\n"
         "  export get;\n"
         "  var open: boolean;\n"
         "  guarded procedure get\n"
         "    when open;\n"
         "  begin\n"
         "  end;\n"
         "end;\n"
         "process taker;\n"
         "begin\n"
         "  r.get\n"
         "end;\n"
         "begin cobegin taker coend end.\n",
         {{"taker (activo)", "    when open;"}}},
        // The signaller is stopped in the middle of its line, where no line of the listing begins, so the mark stays
        // where the divider put it. The latecomer has not started.
        {"program timing;\n"
         "var t: semaphore;\n"
         "process sleeper;\n"
         "begin\n"
         "  sleep(100)\n"
         "end;\n"
         "process divider;\n"
         "var n: integer;\n"
         "begin\n"
         "  wait(t);\n"
         "  n := 1 div n\n"
         "end;\n"
         "process signaller;\n"
         "var n: integer;\n"
         "begin\n"
         "  signal(t); n := 1; n := 2; n := 3; n := 4; n := 5; n := 6; n := 7; n := 8\n"
         "end;\n"
         "process latecomer;\n"
         "begin\n"
         "  writeln('never')\n"
         "end;\n"
         "begin cobegin sleeper; divider; signaller; latecomer coend end.\n",
         {{"sleeper (activo)", "  sleep(100)"},
          {"divider (activo)", "  n := 1 div n"},
          {"signaller (activo)", "  n := 1 div n"},
          {"latecomer (activo)", "  writeln('never')"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.left(c.source.indexOf(';')).toStdString());
        open("stops.zlv", c.source);
        run_unfairly();
        // The order of the tabs matters: signaller must mark nothing new, so its expected line is
        // the one that divider, clicked just before, has marked.
        for (const auto& [tab, line] : c.marks) {
            click_tab(tab);
            EXPECT_EQ(marked_text(), line) << tab.toStdString();
        }
    }
}

struct TabTable {
    QByteArray program;
    std::vector<std::pair<QString, QString>> marks; // a tab, and the text of the line that it marks
};

// The guide shows under some programs a table "| tab | marks |" of the tabs that a run gives, each with the line that
// choosing it marks, both in backquotes. The line is shown without its indentation.
std::vector<TabTable> tab_tables_of_guide() {
    QFile guide{ZELVAN_SOURCE_DIR "/docs/guide.md"};
    EXPECT_TRUE(guide.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(guide.readAll()).split(u'\n');
    std::vector<TabTable> tables;
    QByteArray program;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        // Only a pascal block replaces the remembered program, so a table belongs to the nearest
        // one above it. The inner loop moves the same index to the closing fence.
        if (lines[at] == "```pascal") {
            program.clear();
            while (++at < lines.size() && lines[at] != "```")
                program += lines[at].toUtf8() + '\n';
        } else if (lines[at] == "| tab | marks |") {
            TabTable& table = tables.emplace_back(TabTable{program, {}});
            // Skips the heading and the row of dashes beneath it. The loop ends on the first line
            // after the table, which the outer loop then steps over, so keep a blank line there.
            for (at += 2; at < lines.size() && lines[at].startsWith(u'|'); ++at) {
                // The bar at the start makes cell 0 empty, so the tab is cell 1 and the line cell
                // 2. A bar inside a cell would split it.
                const QStringList cells = lines[at].split(u'|');
                const auto text = [&](int cell) { return cells.value(cell).trimmed().remove(u'`'); };
                table.marks.emplace_back(text(1), text(2));
            }
        }
    }
    return tables;
}

TEST_F(Program, MarksTheLinesThatTheGuideShows) {
    const std::vector<TabTable> tables = tab_tables_of_guide();
    // Without this, a changed heading in the guide would leave no tables and the test would pass
    // having checked nothing.
    ASSERT_FALSE(tables.empty());
    for (const TabTable& table : tables) {
        SCOPED_TRACE(table.program.left(table.program.indexOf(';')).toStdString());
        open("shown.zlv", table.program);
        for (const auto& [title, keys] :
             {std::pair{"Ejecución justa", "Ctrl+F10"}, {"Ejecución injusta", "Ctrl+F11"}}) {
            run(title, keys);
            for (const auto& [tab, line] : table.marks) {
                click_tab(tab);
                EXPECT_EQ(marked_text().trimmed(), line) << tab.toStdString() << " after " << keys;
            }
        }
    }
}

// The list comes five rows high, which shows the reason of a halt, and keeps whatever height it is then given.
TEST_F(Program, KeepsTheListAsHighAsItIsDragged) {
    // Whole rows only: the division drops a row that is partly visible. The list must hold an
    // entry, as the row height is taken from row 0.
    const auto rows_shown = [&] { return list().viewport()->height() / list().sizeHintForRow(0); };
    open("wrong.zlv", "program p; begin x := 1 end.");
    expect_errors();
    press("Ctrl+F9");
    EXPECT_EQ(rows_shown(), 5);

    auto& bar = child<QSplitter>(window(), "SepErrores");
    QWidget& handle = *bar.handle(1);
    const QPoint grip = handle.rect().center();
    // Dragging the handle up by three row heights should take five rows to about eight; the check
    // asks for seven, which leaves some room.
    const QPoint up = grip - QPoint{0, 3 * list().sizeHintForRow(0)};
    QTest::mousePress(&handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&handle, up);
    QTest::mouseRelease(&handle, Qt::LeftButton, {}, up);
    const int dragged = list().height();
    EXPECT_GE(rows_shown(), 7);

    expect_errors();
    press("Ctrl+F9");
    EXPECT_EQ(list().height(), dragged);
    open("stuck.zlv", "program p; var s: semaphore; begin wait(s) end.");
    run_unfairly();
    EXPECT_EQ(entries().value(3), "Reason:   deadlock");
    EXPECT_EQ(list().height(), dragged);
}

TEST_F(Program, IsStoppedByClosingItsConsole) {
    // The byte F1 is ñ in Latin-1. The long sleep keeps the interpreter running, so that closing
    // the console is what ends it.
    open("latin.zlv", "program p; begin writeln('\xF1u'); sleep(30000) end.");
    expect_dialog("Ejecución justa", [](QDialog& console) {
        await_output(console, "ñu");
        editor::press(console, "Esc");
        EXPECT_TRUE(console.isVisible());
        console.close();
    });
    press("Ctrl+F10");
    // With WNOHANG, waitpid gives -1 when there is no child, 0 when one still runs and a process
    // id when one had ended but was not yet collected. So -1 shows that the interpreter has both
    // ended and been reaped.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the interpreter is still there";
}

TEST_F(Program, ListsAFatalStopAsACriticalError) {
    type("\nprogram p; begin");
    expect_errors();
    click(window(), "TBCompilar");
    EXPECT_EQ(entries(), QStringList{"Error Crítico: Estructura del programa no válida"});
    EXPECT_EQ(editor().marked_line(), 0);
}

TEST_F(Program, CompilesPastAByteOrderMarkAndANul) {
    open("odd.zlv", "\xEF\xBB\xBFprogram p;\nbegin \0\nx := 1 end."_ba);
    expect_errors();
    press("Ctrl+F9");
    EXPECT_EQ(entries(), (QStringList{"Error E27 (2): carácter ilegal", "Error E0 (3): identificador no declarado"}));
}

TEST_F(Program, NeverRunsOlderCodeWhenTheCompileDidNotHappen) {
    const auto expect_grave_error = [&](const QString& title, const QString& text) {
        expect_message(title, text);
        press("Ctrl+F10");
        EXPECT_EQ(panel("Compilacion"), "Error grave de compilación");
    };
    const QString impossible = "Error: imposible compilar";
    type("program p; begin end.");
    // This good compile leaves code behind, which a later failed compile could run by mistake. No
    // console is expected below, so only the error dialog may appear.
    press("Ctrl+F9");
    EXPECT_EQ(panel("Compilacion"), "Compilado con éxito");

    // A compiler that is missing, one that complains and fails, and one that says nothing.
    for (const QString& compiler :
         {u"/missing"_s, QStandardPaths::findExecutable("diff"), QStandardPaths::findExecutable("true")}) {
        program.install("zlvcomp", compiler);
        expect_grave_error(impossible, "No se ha podido llamar al compilador.");
    }
    // Restores the real compiler, so that the failures below come from the obstructed files alone.
    program.install_console_programs();
    program.obstruct("temp$$$.lst");
    expect_grave_error("Error grave de compilación", "No se ha podido compilar el código fuente");
    // The obstacles pile up, and each new one is met earlier in the compile than the last: with
    // .lst and .res both blocked, the message is the one for .res.
    program.obstruct("temp$$$.res");
    expect_grave_error(impossible, "No puedo ejecutar el compilador");
    program.obstruct("temp$$$.zlv");
    expect_grave_error(impossible, "No puedo guardar archivo temporal");
}

TEST_F(Program, SaysSoWhenTheInterpreterIsMissing) {
    program.install("ufzrun", "/missing");
    type("program p; begin end.");
    expect_message("Error: imposible ejecutar", "No se ha podido llamar al intérprete.");
    press("Ctrl+F11");
}

TEST_F(Program, IsSavedFirstWhenTheSettingsSaySo) {
    configuration.write("ZLVEditor.ini", "[General]\nGuardarSiempre=1\nAltExec=1\n");
    start();
    type("program p; begin end.");
    // Cancelling the save does not stop the compile, unlike the commands that would lose the text.
    expect_file_dialog("Guardar como", {});
    press("Ctrl+F9");
    EXPECT_EQ(panel("Compilacion"), "Compilado con éxito");

    expect_file_dialog("Guardar como", documents.path("p.zlv"));
    // The first compile saves under the chosen name. Return changes the text, and the second saves
    // it in place without a dialog, with the new line as CR LF.
    press("Ctrl+F9 Return Ctrl+F9");
    EXPECT_EQ(documents.read("p.zlv"), "program p; begin end.\r\n");
}

} // namespace
} // namespace zelvan::editor
