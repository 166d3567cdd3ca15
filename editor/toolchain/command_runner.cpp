#include "editor/toolchain/command_runner.h"

#include "editor/toolchain/whole_files.h"

#include <QProcess>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace zelvan::editor {
namespace {

constexpr int no_timeout = -1;

bool is_batch_setting(const QString& line) {
    return std::ranges::find(batch_settings, line) != batch_settings.end();
}

// The command that a line of a batch file holds: the program's name up to the first blank, and "> file" at the end.
Command command_in(const QString& line) {
    const QString call = line.section(u'>', 0, 0);
    const QString program = call.section(u' ', 0, 0);
    return {.program = program, .tail = call.mid(program.size()), .output = line.section(u'>', 1).trimmed()};
}

// Covers the one way out on which no destructor runs: the editor being killed.
void end_with_the_editor([[maybe_unused]] QProcess& program) {
#ifdef Q_OS_LINUX
    program.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
}

int run_to_end(QProcess& program, const Attendant& attendant) {
    end_with_the_editor(program);
    program.start();
    if (!program.waitForStarted(no_timeout))
        return CommandRunner::not_run;
    attendant(program);
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(no_timeout);
        return CommandRunner::stopped;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : CommandRunner::not_run;
}

} // namespace

void wait_unattended(QProcess& program) {
    program.closeWriteChannel();
    program.waitForFinished(no_timeout);
}

QString Command::line() const {
    return output.isEmpty() ? program + tail : program + tail + " > " + output;
}

CommandRunner::CommandRunner(const QDir& directory, ReceivedTail tail) : directory_{directory}, tail_{tail} {}

std::optional<int> CommandRunner::run_batch(const QString& name, const Attendant& attendant) const {
    const QString batch = QString::fromUtf8(read_file(directory_.filePath(name)).value_or(QByteArray{}));
    QStringList lines = batch.split(batch_line_end.toString(), Qt::SkipEmptyParts);
    lines.removeIf(is_batch_setting);
    if (lines.size() != 1)
        return std::nullopt;
    return run(command_in(lines.front()), attendant);
}

std::optional<int> CommandRunner::run(const Command& command, const Attendant& attendant) const {
    QProcess program;
    program.setProgram(directory_.absoluteFilePath(command.program));
    program.setArguments(arguments_in(command.tail));
    program.setWorkingDirectory(directory_.absolutePath());
    program.setProcessChannelMode(QProcess::MergedChannels);
    if (!command.output.isEmpty()) {
        const QString path = directory_.absoluteFilePath(command.output);
        if (!QFile{path}.open(QIODevice::WriteOnly))
            return std::nullopt;
        program.setStandardOutputFile(path);
    }
    return run_to_end(program, attendant);
}

// The console programs put a blank of their own before their arguments and discard that, so the character that they
// would discard from this tail is dropped here.
QStringList CommandRunner::arguments_in(const QString& tail) const {
    const QString received = tail_ == ReceivedTail::WithLeadingBlank ? tail : tail.trimmed();
    return received.mid(1).split(u' ', Qt::SkipEmptyParts);
}

} // namespace zelvan::editor
