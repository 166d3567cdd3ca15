// The window in which a Zelvan program runs, so that no terminal program is needed.
#pragma once

#include <QDialog>
#include <QStringConverter>

class QLabel;
class QProcess;

namespace zelvan::editor {

class ConsoleView;

class ConsoleWindow : public QDialog {
    Q_OBJECT

public:
    // `encoding` is that of the source, whose strings the program prints byte for byte.
    ConsoleWindow(const QString& title, QStringConverter::Encoding encoding, QWidget* parent);

    // Shows the window, modally, until the program ends or the user closes it.
    void attend(QProcess& program);

    QSize sizeHint() const override;

private:
    QStringDecoder decoder_;
    QStringEncoder encoder_;
    ConsoleView* view_;
    QLabel* help_;
};

} // namespace zelvan::editor
