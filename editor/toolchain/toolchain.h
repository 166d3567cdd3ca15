// The steps of a compile and of a run: temporary files and command lines in the directory of the console programs.
#pragma once

#include "editor/toolchain/command_runner.h"
#include "editor/toolchain/compiler_log.h"
#include "editor/toolchain/listing_reader.h"
#include "editor/toolchain/report_reader.h"

#include <QDir>

namespace zelvan::editor {

enum class Scheduling { Fair, Unfair };

// Why a compile did not take place. Errors in the source are not among these.
enum class CompileFailure { CopyNotWritten, CommandFailed, CompilerNotCalled };

enum class RunFailure { CommandFailed, InterpreterNotCalled, NoObjectCode };

struct CompileResult {
    std::optional<CompileFailure> failure = std::nullopt;
    LogMarks log = {};

    bool succeeded() const { return !failure && !log.errors && !log.stopped; }
};

class Toolchain {
public:
    // With `alt_exec` the command lines suit a system that hands a program its tail without the leading blank.
    Toolchain(const QDir& directory, bool alt_exec);

    CompileResult compile(const QByteArray& source) const;
    // Runs the object code of the last compile that succeeded.
    std::optional<RunFailure> run(Scheduling scheduling, const Attendant& console) const;

    QString listing_path() const;
    std::optional<ListingReader> listing() const;
    std::optional<Report> report() const;

    // Gives the paths of those that are still there.
    QStringList remove_temporary_files() const;

private:
    CompileResult compile_copy() const;
    Command call(const QString& program, const QStringList& files, const QString& output = {}) const;

    QDir directory_;
    bool alt_exec_;
    CommandRunner runner_;
};

} // namespace zelvan::editor
