#include "editor/toolchain/command_runner.h"

#include "editor/toolchain/files.h"

#include <QProcess>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace zelvan::editor {
namespace {

constexpr int no_timeout = -1;

// Nothing is ever echoed and no path is ever searched, so these two ask for what is already so.
bool is_batch_setting(const QString& line) {
    return line == u"@echo off" || line == u"path=;";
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

CommandRunner::CommandRunner(const QDir& directory, CommandTail tail) : directory_{directory}, tail_{tail} {}

std::optional<int> CommandRunner::run(const QString& command_line, const Attendant& attendant) const {
    return command_line.endsWith(u".bat") ? run_batch(command_line, attendant) : run_program(command_line, attendant);
}

std::optional<int> CommandRunner::run_batch(const QString& name, const Attendant& attendant) const {
    const QString batch = QString::fromUtf8(read_file(directory_.filePath(name)).value_or(QByteArray{}));
    QStringList commands = batch.split("\r\n", Qt::SkipEmptyParts);
    commands.removeIf(is_batch_setting);
    if (commands.size() != 1)
        return std::nullopt;
    return run_program(commands.front(), attendant);
}

std::optional<int> CommandRunner::run_program(const QString& command_line, const Attendant& attendant) const {
    const QString call = command_line.section(u'>', 0, 0);
    const QString output = command_line.section(u'>', 1).trimmed();
    const QString name = call.section(u' ', 0, 0);

    QProcess program;
    program.setProgram(directory_.absoluteFilePath(name));
    program.setArguments(arguments_in(call.mid(name.size())));
    program.setWorkingDirectory(directory_.absolutePath());
    program.setProcessChannelMode(QProcess::MergedChannels);
    if (!output.isEmpty()) {
        const QString path = directory_.absoluteFilePath(output);
        if (!QFile{path}.open(QIODevice::WriteOnly))
            return std::nullopt;
        program.setStandardOutputFile(path);
    }
    return run_to_end(program, attendant);
}

// The console programs put a blank of their own before their arguments and discard that, so the character that they
// would discard from this tail is dropped here.
QStringList CommandRunner::arguments_in(const QString& tail) const {
    const QString received = tail_ == CommandTail::WithLeadingBlank ? tail : tail.trimmed();
    return received.mid(1).split(u' ', Qt::SkipEmptyParts);
}

} // namespace zelvan::editor
