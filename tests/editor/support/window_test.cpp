/*
 * Runs the main window under test while a timer plays the user in its modal dialogs. A test queues
 * a handler before the action that opens a dialog. The timer goes on firing in the dialog's own
 * event loop, where it takes the first handler off the queue and applies it.
 */
#include "tests/editor/support/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace zelvan::editor {

WindowTest::WindowTest() {
    watch_.callOnTimeout([this] { attend_dialog(); });
    watch_.start(1);
    start();
}

WindowTest::~WindowTest() {
    EXPECT_EQ(expected_.size(), 0U) << "dialogs were expected that never appeared";
}

void WindowTest::start() {
    // Without this the new window would be built while the old one still exists, since the
    // assignment destroys the old one last.
    window_.reset();
    window_ = std::make_unique<TFPrincipal>(Locations{program.dir(), configuration.dir()});
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

void WindowTest::expect_dialog(const QString& title, std::function<void(QDialog&)> use) {
    expected_.emplace_back([title, use = std::move(use)](QDialog& dialog) {
        // A failed ASSERT leaves just this lambda, with the dialog still open; attend_dialog then
        // rejects it.
        ASSERT_EQ(dialog.windowTitle(), title);
        use(dialog);
    });
}

void WindowTest::expect_message(const QString& title, const QString& start_of_text,
                                QMessageBox::StandardButton answer) {
    expect_dialog(title, [=](QDialog& dialog) {
        const auto& box = dynamic_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.text().left(start_of_text.size()), start_of_text);
        QTest::mouseClick(box.button(answer), Qt::LeftButton);
    });
}

void WindowTest::expect_question(const QString& name, QMessageBox::StandardButton answer) {
    expect_message("¡Atención!", "El contenido de " + name + " no ha sido guardado.\n\n¿Desea hacerlo ahora?", answer);
}

void WindowTest::expect_file_dialog(const QString& title, const QString& path) {
    expect_dialog(title, [path](QDialog& dialog) {
        child<QLineEdit>(dialog, "fileNameEdit").setText(path);
        editor::press(dialog, path.isEmpty() ? "Esc" : "Return");
    });
}

void WindowTest::open(const QString& name, const QByteArray& content) {
    expect_file_dialog("Abrir", documents.write(name, content));
    press("Ctrl+A");
}

QString WindowTest::panel(const QString& name) const {
    return child<QLabel>(window(), "Panel" + name).text();
}

void WindowTest::attend_dialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr)
        return;
    if (!expected_.empty()) {
        const auto use = std::move(expected_.front());
        expected_.pop_front();
        use(*dialog);
    }
    // Reached with an unexpected dialog, or with a handler that left its dialog open. Rejecting it
    // ends its event loop, so the test fails instead of hanging.
    if (dialog->isVisible()) {
        ADD_FAILURE() << "nobody closed the dialog " << dialog->windowTitle().toStdString();
        dialog->reject();
    }
}

} // namespace zelvan::editor
