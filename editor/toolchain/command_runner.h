// The editor's command interpreter. It involves no shell, and understands only what the editor writes: a program of
// one directory with its arguments, "> file", and a batch file that holds one such command.
#pragma once

#include <QDir>
#include <QString>

#include <functional>
#include <optional>

class QProcess;

namespace zelvan::editor {

// Stays with a started program for as long as it should run. A program still running afterwards is stopped.
using Attendant = std::function<void(QProcess&)>;

// The attendant of a program that needs no user: it gives it no input and waits for its end.
void wait_unattended(QProcess& program);

// What a program receives of the text after its name. Either way it discards the first character.
enum class CommandTail { WithLeadingBlank, WithoutLeadingBlank };

class CommandRunner {
public:
    static constexpr int not_run = -1;  // the status of a program that could not be started, or crashed
    static constexpr int stopped = 130; // the status of a program that its attendant left

    CommandRunner(const QDir& directory, CommandTail tail);

    // The exit status, or nothing when the command itself cannot be carried out: its batch file is unreadable, or the
    // file for its output cannot be created.
    std::optional<int> run(const QString& command_line, const Attendant& attendant = wait_unattended) const;

private:
    std::optional<int> run_batch(const QString& name, const Attendant& attendant) const;
    std::optional<int> run_program(const QString& command_line, const Attendant& attendant) const;
    QStringList arguments_in(const QString& tail) const;

    QDir directory_;
    CommandTail tail_;
};

} // namespace zelvan::editor
