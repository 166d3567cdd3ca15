// Prints the editor's two speed figures as rows of a Markdown table: | what | ours | peer | ratio | target |
#include "editor/control/syntax_edit.h"
#include "editor/forms/application.h"
#include "editor/forms/main_window.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>

namespace {

using namespace zelvan::editor;

constexpr int source_lines = 10'000;
constexpr int typed_lines = 20;
constexpr int starts = 41;
constexpr double median = 0.5;
constexpr double all_but_the_slowest = 0.99;

double milliseconds_of(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

double quantile(std::vector<double> times, double fraction) {
    std::ranges::sort(times);
    return times.at(static_cast<std::size_t>(fraction * static_cast<double>(times.size())));
}

void print_row(const char* what, double ours, double peer, const char* peer_name, const char* target) {
    std::printf("| %s | %.1f ms | %.1f ms (%s) | %.2f | %s |\n", what, ours, peer, peer_name, ours / peer, target);
}

// Each key is timed until the window has been repainted.
double time_for_a_key(QPlainTextEdit& editor) {
    editor.setPlainText(
        QString{"  if count < 10 then writeln('count = ', count) { so far };\n"}.repeated(source_lines));
    editor.setTextCursor(QTextCursor{editor.document()->findBlockByNumber(source_lines / 2)});
    editor.window()->show();
    if (!QTest::qWaitForWindowActive(editor.window()))
        qFatal("The window did not come up");

    std::vector<double> times;
    for (const char key : QByteArray{"while n > 0 do n := n - 12\b;\r"}.repeated(typed_lines)) {
        times.push_back(milliseconds_of([&] {
            QTest::keyClick(&editor, key);
            QCoreApplication::processEvents();
        }));
    }
    return quantile(times, all_but_the_slowest);
}

void measure_typing(const QDir& scratch) {
    TFPrincipal window{{scratch, scratch}};
    auto& editor = *window.findChild<TSyntaxEdit*>();
    const double ours = time_for_a_key(editor);

    QPlainTextEdit bare;
    bare.setFont(editor.font());
    bare.resize(editor.size());
    print_row("editor: a key in a 10,000-line file, 99th percentile", ours, time_for_a_key(bare), "bare QPlainTextEdit",
              "under 16 ms");
}

double time_to_start(const QString& preload, const QString& program, const QStringList& arguments = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", preload);
    QProcess process;
    process.setProcessEnvironment(environment);
    return milliseconds_of([&] {
        process.start(program, arguments);
        if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            qFatal("%s did not come up", qPrintable(program));
    });
}

// In turns, so that all meet the same load on the machine. The preloaded library is named by a link in `scratch`, since
// the loader would take a blank in the path of the clone for the end of the name.
void measure_start(const QDir& scratch) {
    const QString preload = scratch.filePath("exit_when_painted.so");
    if (!QFile::link(EXIT_WHEN_PAINTED, preload))
        qFatal("cannot link %s", qPrintable(preload));
    std::vector<double> ours;
    std::vector<double> empty;
    std::vector<double> labelled;
    std::vector<double> bare;
    for (int turn = 0; turn < starts; ++turn) {
        ours.push_back(time_to_start(preload, EDITOR));
        empty.push_back(time_to_start(preload, EMPTY_WINDOW));
        labelled.push_back(time_to_start(preload, EMPTY_WINDOW, {"Zelvan"}));
        bare.push_back(time_to_start(preload, BARE_WINDOW));
    }
    const char* what = "editor: from start to painted window";
    print_row(what, quantile(ours, median), quantile(empty, median), "empty Qt main window", "none");
    print_row(what, quantile(ours, median), quantile(labelled, median), "Qt main window with one label", "none");
    print_row(what, quantile(ours, median), quantile(bare, median), "bare Qt main window with the same widgets",
              "none");
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", scratch.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // the offscreen platform warns about every window
    const Application application{argc, argv};
    std::setlocale(LC_NUMERIC, "C"); // Qt has just taken the user's, which may write a decimal comma
    std::puts("\n| what | ours | peer | ratio | target |\n|---|---|---|---|---|");
    measure_typing(scratch.path());
    measure_start(scratch.path());
}
