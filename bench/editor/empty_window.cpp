// What the editor's start is compared with: a main window of the same size with nothing in it, or with
// only its argument as a label. The first text that a program draws makes Qt load the system's fonts.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    constexpr QSize editor_size{722, 484};
    const QApplication application{argc, argv};
    QMainWindow window;
    window.resize(editor_size);
    if (argc > 1)
        window.setCentralWidget(new QLabel{argv[1]});
    window.show();
    return QApplication::exec();
}
