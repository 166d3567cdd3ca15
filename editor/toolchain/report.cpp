/*
 * Turns a report into its lines and one ProcessSection for each process found in them.
 * parse_report looks for separators, checks that enough lines follow, and hands the heading's
 * index to section_at, which reads the fields at fixed distances below it. Whether a process
 * raised the halt is decided by comparing its name and pc with the halt message near the top.
 */
#include "editor/toolchain/report.h"

#include "editor/toolchain/lines.h"

namespace zelvan::editor {
namespace {

// Abnormal halt in process reader[2] with pc = 58
// Reason:   division by 0
constexpr int halt_line = 2;
constexpr int reason_line = 3;

// ----------
// Process reader[2]
//
// Status:  active
// pc = 57
//
// Process suspended on:
constexpr QStringView heading_label = u"Process ";
constexpr QStringView status_label = u"Status:  ";
constexpr QStringView pc_label = u"pc = ";
constexpr QStringView suspension_heading = u"Process suspended on:";
constexpr int status_below_heading = 2;
constexpr int pc_below_heading = 3;
constexpr int suspension_below_heading = 5;

bool is_separator(QStringView line) {
    return line.mid(1).startsWith(u'-');
}

bool opens_globals(QStringView line) {
    return line.startsWith(u'=');
}

// "pc = 57" gives 57. Another label, or a tail that is no integer, gives nothing, and the process
// then counts neither as suspended nor as having raised the halt.
std::optional<int> pc_in(QStringView line) {
    bool ok = false;
    const int pc = line.mid(pc_label.size()).toInt(&ok);
    return line.startsWith(pc_label) && ok ? std::optional{pc} : std::nullopt;
}

// The scheduler finds a deadlock, and the machine counts the statements after each one; every other halt comes from
// the instruction that the running process has just executed.
bool raised_by_an_instruction(QStringView reason) {
    return reason != u"Reason:   deadlock" && !reason.startsWith(u"Reason:   statement limit of ");
}

// Rebuilds the message that this process would have caused and compares whole lines, so reader[2]
// at 58 does not match a halt at 57. value() gives an empty string past the end, so a short report
// simply does not match.
bool raised_halt(const QStringList& lines, const ProcessSection& process) {
    return process.pc && raised_by_an_instruction(lines.value(reason_line)) &&
           lines.value(halt_line) ==
               QString{"Abnormal halt in process %1 with pc = %2"}.arg(process.name, QString::number(*process.pc));
}

// Indexes down to pc_below_heading without a check, so the caller must have made sure that those
// lines exist.
ProcessSection section_at(const QStringList& lines, int heading) {
    ProcessSection process{.name = lines[heading].mid(heading_label.size()).trimmed(),
                           .heading = heading,
                           .active = lines[heading + status_below_heading].mid(status_label.size()).startsWith(u'a'),
                           .pc = pc_in(lines[heading + pc_below_heading])};
    process.suspended = process.pc && lines.value(heading + suspension_below_heading) == suspension_heading;
    process.raised_halt = raised_halt(lines, process);
    return process;
}

} // namespace

std::optional<Report> parse_report(const QByteArray& content) {
    const QStringList lines = split_lines(content);
    if (lines.isEmpty())
        return std::nullopt;

    std::vector<ProcessSection> processes;
    for (int index = 1; index < lines.size() && !opens_globals(lines[index]); ++index) {
        if (!is_separator(lines[index]))
            continue;
        const int heading = index + 1;
        // A separator as the last line means that the report was cut short, and then none of it is
        // returned.
        if (heading == lines.size())
            return std::nullopt;
        if (!lines[heading].startsWith(heading_label))
            continue;
        if (heading + pc_below_heading >= lines.size())
            return std::nullopt;
        processes.push_back(section_at(lines, heading));
    }
    return Report{lines, processes};
}

} // namespace zelvan::editor
