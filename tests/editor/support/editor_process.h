// The editor's own executable, started as a user starts it.
#pragma once

#include "tests/editor/support/printers.h"

#include <QProcess>

namespace zelvan::editor {

constexpr int process_patience_ms = 60'000;

// Ours, less whatever would tell Qt where to show its windows.
QProcessEnvironment environment_without_display();

void start_editor(QProcess& editor, const QProcessEnvironment& environment, const QStringList& arguments = {});

// Tells when some process has read a file and closed it.
class ReadWatch {
public:
    explicit ReadWatch(const QString& path);
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    // False when nobody does within the patience.
    bool await() const;

private:
    int inotify_;
};

} // namespace zelvan::editor
