#include "editor/toolchain/report.h"

#include "editor/toolchain/lines.h"

namespace zelvan::editor {
namespace {

// ----------
// Process reader[2]
//
// Status:  active
// pc = 57
constexpr QStringView heading_label = u"Process ";
constexpr QStringView status_label = u"Status:  ";
constexpr QStringView pc_label = u"pc = ";
constexpr int status_below_heading = 2;
constexpr int pc_below_heading = 3;

bool is_separator(QStringView line) {
    return line.mid(1).startsWith(u'-');
}

bool opens_globals(QStringView line) {
    return line.startsWith(u'=');
}

std::optional<int> pc_in(QStringView line) {
    bool ok = false;
    const int pc = line.mid(pc_label.size()).toInt(&ok);
    return line.startsWith(pc_label) && ok ? std::optional{pc} : std::nullopt;
}

ProcessSection section_at(const QStringList& lines, int heading) {
    return {.name = lines[heading].mid(heading_label.size()).trimmed(),
            .heading = heading,
            .active = lines[heading + status_below_heading].mid(status_label.size()).startsWith(u'a'),
            .pc = pc_in(lines[heading + pc_below_heading])};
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
