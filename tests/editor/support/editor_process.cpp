/*
 * Launches the editor's executable in an environment the caller picks, and uses inotify to learn
 * when a file has been read.
 */
#include "tests/editor/support/editor_process.h"

#include <QDir>
#include <QFile>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace zelvan::editor {

QProcessEnvironment environment_without_display() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(name);
    return environment;
}

void start_editor(QProcess& editor, const QProcessEnvironment& environment, const QStringList& arguments) {
    editor.setProcessEnvironment(environment);
    editor.start(QDir{ZELVAN_PROGRAM_DIRECTORY}.filePath("ZLVEditor"), arguments);
}

ReadWatch::ReadWatch(const QString& path) : inotify_{inotify_init1(IN_CLOEXEC)} {
    // Inotify reports just what happens after this call, so the watch must exist before the reader
    // starts.
    EXPECT_GE(inotify_add_watch(inotify_, QFile::encodeName(path).constData(), IN_CLOSE_NOWRITE), 0);
}

ReadWatch::~ReadWatch() {
    close(inotify_);
}

bool ReadWatch::await() const {
    pollfd event{.fd = inotify_, .events = POLLIN, .revents = 0};
    // A timeout gives 0 and an error -1, so both come out as false.
    return poll(&event, 1, process_patience_ms) == 1;
}

} // namespace zelvan::editor
