// The screen and keyboard of the console: what the program has printed, followed by the line being typed.
#pragma once

#include <QPlainTextEdit>

namespace zelvan::editor {

class ConsoleView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ConsoleView(QWidget* parent = nullptr);

    void print(const QString& output);

signals:
    void input_entered(const QString& text);
    void input_ended();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void type(const QString& text);
    void erase_last_typed();
    void end_input();
    void show_typed(const QString& typed);
    void enter(const QString& text);
    QString folded(const QString& output);
    void rewrite_end(const QString& printed, const QString& typed);

    QString typed_; // shown at the end, and not yet sent
    int column_ = 0;
    bool input_open_ = true;
};

} // namespace zelvan::editor
