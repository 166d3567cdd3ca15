// The editor's command interpreter. It involves no shell: it starts a program of one directory with its arguments and
// its output file, and reads a batch file that holds one such command.
#pragma once

#include <QDir>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QProcess;

namespace zelvan::editor {

// Stays with a started program for as long as it should run. A program still running afterwards is stopped.
using Attendant = std::function<void(QProcess&)>;

// The attendant of a program that needs no user: it gives it no input and waits for its end.
void wait_unattended(QProcess& program);

// What a program receives of the text after its name. Either way it discards the first character.
enum class ReceivedTail { WithLeadingBlank, WithoutLeadingBlank };

// A run is started as the editor has always started it: its command is written to a batch file in the editor's
// directory, which is then carried out, so that the file there names the interpreter and the files that a run uses.
// The runner reads the file back and starts its one command itself, with no shell. The file opens with these two
// settings, which ask for what the runner does anyway (it echoes nothing and searches no path), so it passes over them.
inline constexpr std::array<QStringView, 2> batch_settings{u"@echo off", u"path=;"};
inline constexpr QStringView batch_line_end = u"\r\n";

// A console program's call, as a command line writes it: "zlvcomp temp$$$.zlv temp$$$.lst temp$$$.obj > temp$$$.res".
struct Command {
    QString program;
    QString tail;        // all that follows the program's name, its first character included
    QString output = {}; // the file that takes the program's console output, if any

    QString line() const;
};

class CommandRunner {
public:
    static constexpr int not_run = -1;  // the status of a program that could not be started, or crashed
    static constexpr int stopped = 130; // the status of a program that its attendant left

    CommandRunner(const QDir& directory, ReceivedTail tail);

    // The exit status, or nothing when the command itself cannot be carried out: the file for its output cannot be
    // created, or the batch file is unreadable or holds other than one command.
    std::optional<int> run(const Command& command, const Attendant& attendant = wait_unattended) const;
    std::optional<int> run_batch(const QString& name, const Attendant& attendant = wait_unattended) const;

private:
    QStringList arguments_in(const QString& tail) const;

    QDir directory_;
    ReceivedTail tail_;
};

} // namespace zelvan::editor
