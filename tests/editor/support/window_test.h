// The real main window, in directories of its own, and a user who knows what to do with each dialog that it opens.
#pragma once

#include "editor/control/syntax_edit.h"
#include "editor/forms/main_window.h"
#include "tests/editor/support/input.h"
#include "tests/editor/support/scratch.h"

#include <QAction>
#include <QMessageBox>
#include <QTimer>

#include <deque>

namespace zelvan::editor {

class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Starts the editor, or starts it again.
    void start();

    // Dialogs must appear in the order in which they are expected, and no others. `use` must leave its dialog closed.
    void expect_dialog(const QString& title, std::function<void(QDialog&)> use);
    void expect_message(const QString& title, const QString& start_of_text,
                        QMessageBox::StandardButton answer = QMessageBox::Ok);
    void expect_question(const QString& name, QMessageBox::StandardButton answer);
    // An empty path cancels.
    void expect_file_dialog(const QString& title, const QString& path);

    void press(const QString& keys) { editor::press(window(), keys); }
    void type(const QString& text) { editor::type(window(), text); }
    void open(const QString& name, const QByteArray& content);

    TFPrincipal& window() const { return *window_; }
    TSyntaxEdit& editor() const { return child<TSyntaxEdit>(window()); }
    QAction& action(const QString& name) const { return child<QAction>(window(), name); }
    QString panel(const QString& name) const;

    Scratch program;
    Scratch configuration;
    Scratch documents;

private:
    void attend_dialog();

    std::unique_ptr<TFPrincipal> window_;
    std::deque<std::function<void(QDialog&)>> expected_;
    QTimer watch_;
};

} // namespace zelvan::editor
