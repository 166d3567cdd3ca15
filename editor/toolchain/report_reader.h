// What the editor reads of the post-mortem report that an interpreter writes after an abnormal halt.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

namespace zelvan::editor {

struct ProcessSection {
    QString name;
    int heading = 0; // index into the report's lines
    bool active = false;
    std::optional<int> pc;
    bool suspended = false;   // its section lists what it waits on
    bool raised_halt = false; // the instruction before its pc halted the run

    bool operator==(const ProcessSection&) const = default;
};

struct Report {
    QStringList lines;
    std::vector<ProcessSection> processes; // without the main program
};

// Nothing when the report is empty, as after a normal end, or breaks off inside a section.
std::optional<Report> parse_report(const QByteArray& content);

} // namespace zelvan::editor
