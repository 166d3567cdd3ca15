// What the editor's start is held to: a main window built with plain Qt that shows what the editor's first window
// shows. The same menus with their items, the same tool bars with the icons drawn from the same SVG files, a plain
// text box in the editor's font, and a status bar with the same four panels. Nothing behind them does any work.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <initializer_list>

namespace {

// Trailing fields may be left out, so {"Reabrir"} is a complete item. A null icon means that the
// item has none.
struct Item {
    const char* text;
    const char* hint = "";
    const char* shortcut = "";
    const char* icon = nullptr;
};

const Item separator{""}; // the only item without a text

QAction* add_item(QMenu& menu, const Item& item) {
    // A separator is known by its empty text, and not by its address, since the items are copied
    // into the list.
    if (*item.text == '\0')
        return menu.addSeparator();
    // The menu owns the action either way. The icon needs a check of its own because QIcon is
    // built from a file name, and a null pointer is none.
    QAction* action = item.icon == nullptr ? menu.addAction(item.text) : menu.addAction(QIcon{item.icon}, item.text);
    action->setShortcut(QKeySequence{item.shortcut});
    action->setStatusTip(item.hint);
    action->setToolTip(item.hint);
    return action;
}

// Returns the menu's actions, separators included, so that the tool bars can show the same ones.
QList<QAction*> add_menu(QMenuBar& bar, const char* title, std::initializer_list<Item> items) {
    // The menu bar owns the menu, so nothing here has to delete it.
    QMenu* menu = bar.addMenu(title);
    QList<QAction*> actions;
    // An action's place in the result is its place in the list, separators counted. In the file
    // menu "&Abrir..." is 1, the first separator is 3 and "&Guardar" is 4.
    for (const Item& item : items)
        actions.append(add_item(*menu, item));
    return actions;
}

// A null action stands for a separator. The others are shared with the menus and not copied, so
// disabling one greys out both the menu item and the button.
QToolBar& add_tool_bar(QMainWindow& window, const char* title, std::initializer_list<QAction*> actions) {
    QToolBar* bar = window.addToolBar(title);
    // Together with the next line, this keeps the bar from being torn off or docked anywhere but
    // at the top.
    bar->setFloatable(false);
    bar->setAllowedAreas(Qt::TopToolBarArea);
    for (QAction* action : actions) {
        if (action == nullptr)
            bar->addSeparator();
        else
            bar->addAction(action);
    }
    return *bar;
}

// As wide as its longest text, with the first text shown in it.
void add_panel(QStatusBar& bar, const QString& text, const QString& longest, int stretch = 0) {
    constexpr int padding = 6;
    // The label starts with its longest text because sizeHint() measures what it holds at the
    // time. The indent has to be set before that measurement as well, since it is part of the
    // hint. Only then does the real text go in, and the minimum width keeps the panel from
    // shrinking to it.
    auto* panel = new QLabel{longest};
    panel->setFrameStyle(static_cast<int>(QFrame::StyledPanel) | QFrame::Sunken);
    panel->setIndent(padding);
    panel->setMinimumWidth(panel->sizeHint().width() + padding);
    panel->setText(text);
    // The status bar becomes the label's owner. With a stretch of 0 the panel gets no share of the
    // spare width.
    bar.addWidget(panel, stretch);
}

} // namespace

int main(int argc, char** argv) {
    // The same size as in empty_window.cpp, so that both windows have equally many pixels to
    // paint.
    constexpr QSize editor_size{722, 484};
    constexpr QSize icon_size{24, 24};
    constexpr int text_pixels = 13;

    // Must be built before any widget and outlive them all, which its place above the window
    // ensures.
    const QApplication application{argc, argv};
    QApplication::setWindowIcon(QIcon{":/icons/zelvan.svg"});
    QMainWindow window;
    window.resize(editor_size);
    window.setIconSize(icon_size);
    window.setWindowTitle("[Sin título] - Zelvan");

    QMenuBar& menus = *window.menuBar();
    // The list is used by number below, for the tool bar, the submenu and the disabled items. A
    // new item in the middle shifts all the numbers after it.
    const auto file = add_menu(menus, "&Archivo",
                               {
                                   {"&Nuevo", "Crear un archivo nuevo", "Ctrl+N", ":/icons/new.svg"},
                                   {"&Abrir...", "Abrir un archivo", "Ctrl+A", ":/icons/open.svg"},
                                   {"Reabrir"},
                                   separator,
                                   {"&Guardar", "Guardar los cambios en el archivo", "Ctrl+G", ":/icons/save.svg"},
                                   {"Guardar &como...", "Guardar el archivo con otro nombre"},
                                   separator,
                                   {"&Imprimir", "Imprimir los contenidos del archivo", "Ctrl+P", ":/icons/print.svg"},
                                   separator,
                                   {"&Salir", "Salir del programa", "Alt+F4"},
                               });
    // Used by number too: the separator is 2, so cut, copy and paste are 3, 4 and 5, and
    // "&Eliminar" is 6.
    const auto edit = add_menu(menus, "&Edición",
                               {
                                   {"&Deshacer", "Deshacer los últimos cambios", "Ctrl+Z", ":/icons/undo.svg"},
                                   {"&Rehacer", "Rehacer los últimos cambios", "Ctrl+Shift+Z", ":/icons/redo.svg"},
                                   separator,
                                   {"Cor&tar", "Cortar", "Ctrl+X", ":/icons/cut.svg"},
                                   {"&Copiar", "Copiar", "Ctrl+C", ":/icons/copy.svg"},
                                   {"&Pegar", "Pegar", "Ctrl+V", ":/icons/paste.svg"},
                                   {"&Eliminar", "Eliminar", "Ctrl+Del"},
                                   {"&Seleccionar todo", "Seleccionar todo el texto", "Ctrl+A"},
                               });
    const auto search =
        add_menu(menus, "&Búsqueda",
                 {
                     {"Buscar en el texto", "Realiza búsquedas en el texto", "Ctrl+B", ":/icons/search.svg"},
                     {"Reemplazar texto", "Sustituye un texto por otro", "Ctrl+R"},
                     separator,
                     {"Repetir búsqueda", "Repite la última búsqueda", "F3", ":/icons/search_again.svg"},
                 });
    // Compile is 0 and the two kinds of run are 2 and 3, with a separator between them at 1.
    const auto program =
        add_menu(menus, "&Programa",
                 {
                     {"&Compilar", "Compilar el código fuente", "Ctrl+F9", ":/icons/compile.svg"},
                     separator,
                     {"Ejecución &justa", "Realizar ejecución justa", "Ctrl+F10", ":/icons/run_fair.svg"},
                     {"Ejecución &injusta", "Realizar una ejecución injusta", "Ctrl+F11", ":/icons/run_unfair.svg"},
                     separator,
                     {"Configuración...", "Configurar aspectos de la ejecución"},
                 });
    add_menu(menus, "A&yuda", {{"&Acerca de..."}});
    // The window is made the parent so that it deletes the menu.
    file[2]->setMenu(new QMenu{&window}); // the files opened lately

    const QToolBar& files = add_tool_bar(window, "Archivo", {file[0], file[1], file[4], nullptr, file[7]});
    add_tool_bar(window, "Edición", {edit[0], edit[1], nullptr, edit[3], edit[4], edit[5]});
    add_tool_bar(window, "Búsqueda", {search[0], search[3]});
    add_tool_bar(window, "Programa", {program[0], program[2], program[3]});
    // Finds the button that the tool bar made for "&Abrir...". This works only because file[1] is
    // among the actions that the bar was given.
    auto* open_button = qobject_cast<QToolButton*>(files.widgetForAction(file[1]));
    open_button->setMenu(new QMenu{&window});
    // Splits the button: its arrow opens the menu, while a click on the rest still triggers the
    // action.
    open_button->setPopupMode(QToolButton::MenuButtonPopup);

    auto* text = new QPlainTextEdit;
    // The families are tried in this order, and the style hint below asks for a fixed-width font
    // should neither be installed.
    QFont font{QStringList{"Courier New", "DejaVu Sans Mono"}};
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(text_pixels);
    text->setFont(font);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Hands the text box to the window, which deletes it from then on.
    window.setCentralWidget(text);

    QStatusBar& status = *window.statusBar();
    add_panel(status, "   1:   1", "00000:0000");
    add_panel(status, "", "Modificado");
    add_panel(status, "Insertar", "Sobreescribir");
    // The only panel with a stretch, so it takes the width that the other three leave.
    add_panel(status, "", "Error grave de compilación", 1);

    // What a new, empty text cannot use yet, with an empty clipboard.
    for (QAction* action : {file[4], file[7], edit[0], edit[1], edit[3], edit[4], edit[5], edit[6]})
        action->setEnabled(false);

    window.show();
    text->setFocus();
    // In a timed start the watcher from exit_when_painted.cpp ends the process from within this
    // loop, after the first paint.
    return QApplication::exec();
}
