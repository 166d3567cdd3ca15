/*
 * Reads a report by the labels and distances that the contract lays down, keeping all its lines
 * beside the sections taken from them. parse_report finds each process heading below a separator
 * and makes sure of the lines that section_at indexes; section_at then fills in one process, using
 * the lines near the top of the report to tell whether it raised the halt.
 */
#include "editor/toolchain/report_reader.h"

#include "editor/toolchain/lines.h"
#include "pcode/contract.h"

#include <algorithm>

namespace zelvan::editor {
namespace {

namespace layout = contract::report;

// The last of the lines that a section is read by without a check. A report that ends above it is cut short.
constexpr int last_read_below_heading = std::max(layout::status_below_heading, layout::pc_below_heading);

bool is_separator(QStringView line) {
    return line == latin1(layout::separator_line);
}

bool opens_globals(QStringView line) {
    return line.startsWith(QLatin1Char(layout::globals_rule));
}

// The number counts only if the label matches too, since mid() cuts by length and does not look at
// what it skips.
std::optional<int> pc_in(QStringView line) {
    const QLatin1StringView label = latin1(layout::pc_label);
    bool ok = false;
    const int pc = line.mid(label.size()).toInt(&ok);
    return line.startsWith(label) && ok ? std::optional{pc} : std::nullopt;
}

// The scheduler finds a deadlock, and the machine counts the statements after each one; every other halt comes from
// the instruction that the running process has just executed.
bool raised_by_an_instruction(const QString& reason) {
    const QString label = latin1(layout::reason_label);
    return reason != label + latin1(layout::deadlock) &&
           !reason.startsWith(label + latin1(layout::statement_limit_opening));
}

// Both the name and the pc must agree with the halt line, which is compared whole. A process
// without a readable pc is ruled out first, because the message cannot be built without it.
bool raised_halt(const QStringList& lines, const ProcessSection& process) {
    if (!process.pc || !raised_by_an_instruction(lines.value(layout::reason_line)))
        return false;
    const QString halt = QString{latin1(layout::halt_opening)} + latin1(layout::in_process) + process.name +
                         latin1(layout::with_pc) + QString::number(*process.pc);
    return lines.value(layout::halt_line) == halt;
}

// Needs the exact label and the exact word; any other status line counts as not active.
bool is_active(QStringView status_line) {
    const QLatin1StringView label = latin1(layout::status_label);
    return status_line.startsWith(label) && status_line.mid(label.size()) == latin1(layout::active);
}

// The caller has checked the heading's label and that the report reaches last_read_below_heading,
// so operator[] stays within the list here.
ProcessSection section_at(const QStringList& lines, int heading) {
    ProcessSection process{.name = lines[heading].mid(layout::process_label.size()).trimmed(),
                           .heading = heading,
                           .active = is_active(lines[heading + layout::status_below_heading]),
                           .pc = pc_in(lines[heading + layout::pc_below_heading])};
    const QString suspension_heading = latin1(layout::suspension_heading);
    // Read through value(), because a report may end before this line; the empty string it then
    // gives is not the heading.
    process.suspended = process.pc && lines.value(heading + layout::suspension_below_heading) == suspension_heading;
    process.raised_halt = raised_halt(lines, process);
    return process;
}

} // namespace

std::optional<Report> parse_report(const QByteArray& content) {
    const QStringList lines = split_lines(content);
    if (lines.isEmpty())
        return std::nullopt;

    std::vector<ProcessSection> processes;
    // Starts at 1, so the first line is never taken for a separator, and stops where the globals
    // begin, so nothing below that is read as a process.
    for (int index = 1; index < lines.size() && !opens_globals(lines[index]); ++index) {
        if (!is_separator(lines[index]))
            continue;
        const int heading = index + 1;
        if (heading == lines.size())
            return std::nullopt;
        // A separator may stand above something other than a process; that is passed over and the
        // search goes on.
        if (!lines[heading].startsWith(latin1(layout::process_label)))
            continue;
        if (heading + last_read_below_heading >= lines.size())
            return std::nullopt;
        processes.push_back(section_at(lines, heading));
    }
    return Report{lines, processes};
}

} // namespace zelvan::editor
