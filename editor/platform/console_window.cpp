/*
 * Runs a modal window that joins a process to a ConsoleView: output is decoded and printed, and
 * typed input is encoded and written to the process. The connections are made before exec(), which
 * blocks until the program finishes or the window is closed.
 */
#include "editor/platform/console_window.h"

#include "editor/platform/console_view.h"

#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtMath>

namespace zelvan::editor {
namespace {

constexpr int columns = 80;
constexpr int rows = 24;
constexpr int help_margin = 4;

} // namespace

ConsoleWindow::ConsoleWindow(const QString& title, QStringConverter::Encoding encoding, QWidget* parent)
    : QDialog{parent}, decoder_{encoding}, encoder_{encoding}, view_{new ConsoleView},
      help_{new QLabel{"Ctrl+D termina la entrada. Cerrar la ventana detiene el programa."}} {
    setWindowTitle(title);
    help_->setMargin(help_margin);

    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(help_);
    view_->setFocus();
}

void ConsoleWindow::attend(QProcess& program) {
    // The decoder keeps its state between reads, so a character whose bytes arrive in two parts
    // still comes out whole.
    connect(&program, &QProcess::readyRead, this, [&] { view_->print(decoder_.decode(program.readAll())); });
    connect(&program, &QProcess::finished, this, &QDialog::accept);
    connect(view_, &ConsoleView::input_entered, &program,
            [&](const QString& text) { program.write(encoder_.encode(text)); });
    connect(view_, &ConsoleView::input_ended, &program, [&] {
        // The program sees the end of its input once what was written before has gone out.
        program.closeWriteChannel();
        help_->setText("Entrada terminada. Cerrar la ventana detiene el programa.");
    });
    exec();
}

QSize ConsoleWindow::sizeHint() const {
    const QFontMetricsF metrics{view_->font()};
    const qreal margins = 2 * view_->document()->documentMargin();
    // One column more than the 80 leaves some slack, so that a full line does not wrap.
    return {qCeil(metrics.horizontalAdvance(u' ') * (columns + 1) + margins) +
                view_->verticalScrollBar()->sizeHint().width(),
            qCeil(metrics.lineSpacing()) * rows + qCeil(margins) + help_->sizeHint().height()};
}

} // namespace zelvan::editor
