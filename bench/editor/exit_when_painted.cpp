// Preloaded into a Qt program, this ends it once its window has been painted. So the real editor can be timed, and
// needs no hook for it.
#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>

namespace {

class PaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // The timer fires when the whole window is done, and not only its first widget.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(EXIT_SUCCESS); });
        return false;
    }
};

void watch_for_paint() {
    qApp->installEventFilter(new PaintWatcher{qApp});
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_for_paint)
