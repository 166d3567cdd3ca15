/*
 * Carries out a compile or a run by writing the input to temporary files, starting a console
 * program through the runner, and turning its exit status and output into a result. The steps
 * share fixed file names in one directory, so each finds what an earlier one left: a compile
 * passes on the listing and the object code, and a run reads that object code and may leave a
 * report.
 */
#include "editor/toolchain/toolchain.h"

#include "editor/toolchain/whole_files.h"
#include "pcode/contract.h"

#include <QScopeGuard>

namespace zelvan::editor {
namespace {

constexpr auto source_file = "temp$$$.zlv";
constexpr auto log_file = "temp$$$.res";
constexpr auto listing_file = "temp$$$.lst";
constexpr auto object_file = "temp$$$.obj";
constexpr auto report_file = "temp$$$.pmd";
constexpr auto batch_file = "ejec$$$.bat";

QByteArray batch_for(const Command& command) {
    QString batch;
    for (const QStringView setting : batch_settings)
        batch.append(setting).append(batch_line_end);
    return batch.append(command.line()).append(batch_line_end).toUtf8();
}

} // namespace

Toolchain::Toolchain(const QDir& directory, bool alt_exec)
    : directory_{directory}, alt_exec_{alt_exec},
      runner_(directory, alt_exec ? ReceivedTail::WithoutLeadingBlank : ReceivedTail::WithLeadingBlank) {}

CompileResult Toolchain::compile(const QByteArray& source) const {
    // Set before the write, so that both files are removed on every way out; compile_copy has read
    // the log by then.
    const auto tidy = qScopeGuard([this] {
        remove_file(directory_.filePath(source_file));
        remove_file(directory_.filePath(log_file));
    });
    if (!write_file(directory_.filePath(source_file), source).written)
        return {CompileFailure::CopyNotWritten};
    return compile_copy();
}

CompileResult Toolchain::compile_copy() const {
    const auto status = runner_.run(call("zlvcomp", {source_file, listing_file, object_file}, log_file));
    if (!status)
        return {CompileFailure::CommandFailed};
    // The compiler always prints its banner, so whatever left the log empty has compiled nothing.
    const QByteArray log = read_file(directory_.filePath(log_file)).value_or(QByteArray{});
    // A log that cannot be read counts as empty.
    if (*status != 0 || log.isEmpty())
        return {CompileFailure::CompilerNotCalled};
    return {.log = scan_log(log)};
}

std::optional<RunFailure> Toolchain::run(Scheduling scheduling, const Attendant& console) const {
    const Command command = call(scheduling == Scheduling::Fair ? "zrun" : "ufzrun", {object_file, report_file});
    const auto tidy = qScopeGuard([this] { remove_file(directory_.filePath(batch_file)); });
    // A report left from an earlier run would otherwise be taken by report() for the outcome of
    // this one.
    if (!write_file(directory_.filePath(batch_file), batch_for(command)).written ||
        !remove_file(directory_.filePath(report_file)))
        return RunFailure::CommandFailed;

    const auto status = runner_.run_batch(batch_file, console);
    if (!status)
        return RunFailure::CommandFailed;
    if (*status == CommandRunner::not_run)
        return RunFailure::InterpreterNotCalled;
    if (*status == contract::no_object_code)
        return RunFailure::NoObjectCode;
    // Any other status counts as a run that took place; report() tells of an abnormal halt.
    return std::nullopt;
}

QString Toolchain::listing_path() const {
    return directory_.filePath(listing_file);
}

std::optional<ListingReader> Toolchain::listing() const {
    const auto content = read_file(listing_path());
    return content ? std::optional{ListingReader{*content}} : std::nullopt;
}

std::optional<Report> Toolchain::report() const {
    const auto content = read_file(directory_.filePath(report_file));
    return content ? parse_report(*content) : std::nullopt;
}

// Goes on after a failure, so that one file that cannot be removed does not keep the others.
QStringList Toolchain::remove_temporary_files() const {
    QStringList left;
    for (const char* name : {source_file, log_file, object_file, report_file, listing_file}) {
        if (const QString path = directory_.filePath(name); !remove_file(path))
            left.append(path);
    }
    return left;
}

// A console program discards the first character of its tail; where that is not the blank, it is given a "t".
Command Toolchain::call(const QString& program, const QStringList& files, const QString& output) const {
    // With `alt_exec_` a run's tail is " ttemp$$$.obj temp$$$.pmd": the system takes the blank,
    // the program discards the "t", and the first name arrives whole.
    return {.program = program, .tail = (alt_exec_ ? " t" : " ") + files.join(u' '), .output = output};
}

} // namespace zelvan::editor
