// From the keyboard to the real compiler and interpreters, and back to the marked line.
#include "editor/platform/console_view.h"
#include "tests/editor/support/window_test.h"

#include <QListWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

#include <sys/wait.h>

namespace zelvan::editor {
namespace {

using namespace Qt::StringLiterals;

constexpr int patience_ms = 60'000;
constexpr auto rerun_question = "Type r and RETURN to rerun";

class Program : public WindowTest {
protected:
    Program() { program.install_console_programs(); }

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
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(list().item(row)).center());
    }

    void click_tab(const QString& caption) const {
        for (int index = 0; index < tabs().count(); ++index) {
            if (tabs().tabText(index) == caption)
                return QTest::mouseClick(&tabs(), Qt::LeftButton, {}, tabs().tabRect(index).center());
        }
        ADD_FAILURE() << "there is no tab " << caption.toStdString();
    }

    QString marked_text() const {
        return editor().marked_line() ? editor().text().split(u'\n').at(*editor().marked_line()) : "<none>";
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

    click_entry(1);
    EXPECT_EQ(editor().marked_line(), 4);
    press("End Left");
    type(")");
    click_entry(0);
    press("End Ctrl+Backspace Ctrl+Backspace");

    expect_dialog("Ejecución justa", [](QDialog& console) {
        await_output(console, "número? ");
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
    expect_dialog("Ejecución injusta", [](QDialog& console) {
        await_output(console, rerun_question);
        editor::type(console, "n\n");
        await_end(console);
    });
    press("Ctrl+F11");
    EXPECT_EQ(entries().value(3), "Reason:   deadlock");
    EXPECT_TRUE(entries().back().startsWith("s ")); // it comes after the NUL that is the value of c
    EXPECT_EQ(marked_text(), "<none>");

    click_tab("inside (activo)");
    EXPECT_EQ(marked_text(), "  wait(s); signal(s); { halfway }");
    click_tab("before (activo)");
    EXPECT_EQ(marked_text(), "  signal(s); { next }");
    EXPECT_EQ(list().currentItem()->text(), "Process before");
    click_entry(list().currentRow() + 1);
    EXPECT_EQ(editor().caret_line(), 10);
    click_tab("done");
    EXPECT_EQ(marked_text(), "<none>");

    press("Ctrl+N");
    EXPECT_FALSE(list().isVisible() || tabs().isVisible());
}

TEST_F(Program, IsStoppedByClosingItsConsole) {
    open("latin.zlv", "program p; begin writeln('\xF1u'); sleep(30000) end.");
    expect_dialog("Ejecución justa", [](QDialog& console) {
        await_output(console, "ñu");
        editor::press(console, "Esc");
        EXPECT_TRUE(console.isVisible());
        console.close();
    });
    press("Ctrl+F10");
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
    press("Ctrl+F9");
    EXPECT_EQ(panel("Compilacion"), "Compilado con éxito");

    // A compiler that is missing, one that complains and fails, and one that says nothing.
    for (const QString& compiler :
         {u"/missing"_s, QStandardPaths::findExecutable("diff"), QStandardPaths::findExecutable("true")}) {
        program.install("zlvcomp", compiler);
        expect_grave_error(impossible, "No se ha podido llamar al compilador.");
    }
    program.install_console_programs();
    program.obstruct("temp$$$.lst");
    expect_grave_error("Error grave de compilación", "No se ha podido compilar el código fuente");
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
    expect_file_dialog("Guardar como", {});
    press("Ctrl+F9");
    EXPECT_EQ(panel("Compilacion"), "Compilado con éxito");

    expect_file_dialog("Guardar como", documents.path("p.zlv"));
    press("Ctrl+F9 Return Ctrl+F9");
    EXPECT_EQ(documents.read("p.zlv"), "program p; begin end.\r\n");
}

} // namespace
} // namespace zelvan::editor
