/*
 * Builds the main window, connects its actions to the objects that carry them out, and runs the
 * editor's start and end. The form is set up first, since the status panels, the results pane and
 * the commands are built on references to its widgets. After that come the connections, the recent
 * file menus, the first empty text and the stored settings. Settings in use live in the text
 * editor and the program commands; settings() gathers them and apply() hands them back. Closing
 * asks about unsaved text, and only an accepted close saves the recent files and settings and
 * removes temporary files.
 */
#include "editor/forms/main_window.h"

#include "editor/forms/about_box.h"
#include "editor/forms/messages.h"
#include "editor/forms/settings_dialog.h"
#include "editor/language/zlv_highlighter.h"
#include "ui_main_window.h"

#include <QCloseEvent>
#include <QToolButton>

namespace zelvan::editor {
namespace {

// Qt makes the button of each action on a tool bar, so Designer cannot name them.
void name_buttons(const QToolBar& bar, QStringList names) {
    // Names go to the actions in tool bar order, with separators skipped. Each list needs a name
    // for every other action, since takeFirst must not be called on an empty list.
    for (QAction* action : bar.actions()) {
        if (!action->isSeparator())
            bar.widgetForAction(action)->setObjectName(names.takeFirst());
    }
}

std::unique_ptr<Ui::FPrincipal> set_up_form(QMainWindow& window) {
    auto ui = std::make_unique<Ui::FPrincipal>();
    ui->setupUi(&window);
    // add_recent_file_menus looks up TBAbrir by the name given here, so this has to run before it
    // and the order has to follow the form.
    name_buttons(*ui->TBBarraHerramientas, {"TBNuevo", "TBAbrir", "TBGuardar", "TBImprimir"});
    name_buttons(*ui->TBBarraHerramientas2, {"TBDeshacer", "TBRehacer", "TBCortar", "TBCopiar", "TBPegar"});
    name_buttons(*ui->TBBarraHerramientas4, {"ToolButton1", "ToolButton2"});
    name_buttons(*ui->TBBarraHerramientas3, {"TBCompilar", "TBJusta", "TBInjusta"});
    return ui;
}

} // namespace

// Members are built in the order of their declaration in the class, not of this list. ui_ must
// come before those that take its widgets, and files_, results_ and status_ before program_, which
// keeps references to them.
TFPrincipal::TFPrincipal(Locations locations)
    : locations_{std::move(locations)}, ui_{set_up_form(*this)}, status_{*ui_->SBarraEstado, *ui_->Editor},
      results_{*ui_->Editor, *ui_->SepErrores, *ui_->LBErrores, *ui_->TabProcesos},
      files_{*ui_->Editor, RecentFiles::load(locations_.recent_files())}, edits_{*ui_}, searches_{*ui_->Editor},
      program_{*ui_->Editor, files_, results_, status_, locations_.program} {
    // Connected before FormCreate, so that a text_replaced sent while the first text is made
    // already reaches the results pane.
    connect_actions();
    add_recent_file_menus();
    FormCreate();
}

// Defined here, where ui_main_window.h is included, because unique_ptr needs the complete form
// type to delete it.
TFPrincipal::~TFPrincipal() = default;

void TFPrincipal::closeEvent(QCloseEvent* event) {
    // A refused event keeps the window open, and at that point nothing has been saved or removed.
    event->setAccepted(FormCloseQuery());
    if (event->isAccepted())
        FormDestroy();
}

void TFPrincipal::FormCreate() {
    ui_->Editor->set_highlighter(std::make_unique<TZLVHighlighter>());
    ui_->Editor->setFocus();
    files_.ANuevoArchivoExecute();
    apply(load_settings(locations_.settings()));
}

bool TFPrincipal::FormCloseQuery() {
    return files_.may_discard_text();
}

// Runs while the window is still there to own a message. A step that fails does not hold up the others.
void TFPrincipal::FormDestroy() {
    check_written(this, locations_.recent_files(), files_.recent().save(locations_.recent_files()));
    check_written(this, locations_.settings(), save_settings(locations_.settings(), settings()));
    for (const QString& path : program_.toolchain().remove_temporary_files())
        show_error(this, "No puedo borrar " + path);
}

void TFPrincipal::connect_actions() {
    // triggered carries a checked flag, which Qt drops for handlers that take no argument; what a
    // handler returns is dropped too. The receiver is also the context of a lambda, so its
    // connection ends when the receiver is destroyed.
    const auto on = [](QAction* action, auto* receiver, auto handler) {
        connect(action, &QAction::triggered, receiver, handler);
    };
    on(ui_->ANuevoArchivo, &files_, &FileCommands::ANuevoArchivoExecute);
    on(ui_->AAbrirArchivo, &files_, &FileCommands::AAbrirArchivoExecute);
    on(ui_->AGuardarArchivo, &files_, &FileCommands::AGuardarArchivoExecute);
    on(ui_->AGuardarComo, &files_, &FileCommands::AGuardarComoExecute);
    on(ui_->ASalir, this, &TFPrincipal::ASalirExecute);
    on(ui_->ADeshacer, &edits_, &EditCommands::ADeshacerExecute);
    on(ui_->ARehacer, &edits_, &EditCommands::ARehacerExecute);
    on(ui_->ACortar, &edits_, &EditCommands::ACortarExecute);
    on(ui_->ACopiar, &edits_, &EditCommands::ACopiarExecute);
    on(ui_->APegar, &edits_, &EditCommands::APegarExecute);
    on(ui_->AEliminar, &edits_, &EditCommands::AEliminarExecute);
    on(ui_->ASeleccionarTodo, &edits_, &EditCommands::ASeleccionarTodoExecute);
    on(ui_->ABuscar, &searches_, [this] { searches_.ABuscarExecute(SearchMode::Search); });
    on(ui_->ASustituir, &searches_, [this] { searches_.ABuscarExecute(SearchMode::Replace); });
    on(ui_->ARepetirBusqueda, &searches_, &SearchCommands::ARepetirBusquedaExecute);
    on(ui_->ACompilar, &program_, &ProgramCommands::ACompilarExecute);
    on(ui_->AEjecucionJusta, &program_, &ProgramCommands::AEjecucionJustaExecute);
    on(ui_->AEjecucionInjusta, &program_, &ProgramCommands::AEjecucionInjustaExecute);
    on(ui_->AConfiguracion, this, &TFPrincipal::AConfiguracionExecute);
    on(ui_->Acercade1, this, &TFPrincipal::Acercade1Click);
    connect(&files_, &FileCommands::text_replaced, &results_, &ResultsPane::reset);
}

// Designer cannot give a tool button a menu.
void TFPrincipal::add_recent_file_menus() {
    auto* drop_down = new QMenu{this};
    drop_down->setObjectName("PMArchivosRecientes");
    auto* open_button = findChild<QToolButton*>("TBAbrir");
    // With MenuButtonPopup a click on the button still opens a file as before, and only its arrow
    // drops the menu.
    open_button->setMenu(drop_down);
    open_button->setPopupMode(QToolButton::MenuButtonPopup);

    // Both menus are filled just before they show, so nothing has to update them when the list of
    // recent files changes.
    for (QMenu* menu : {ui_->Reabrir1, drop_down})
        connect(menu, &QMenu::aboutToShow, &files_, [this, menu] { files_.ConstruirMenuRecientes(*menu); });
}

void TFPrincipal::ASalirExecute() {
    // Goes through closeEvent, so leaving by the menu asks the same question as closing the
    // window.
    close();
}

void TFPrincipal::AConfiguracionExecute() {
    TFConfiguracion dialog{settings(), this};
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An empty width field does not hold up the other choices: the dialog then gives back the
    // width it was opened with, and the message follows.
    apply(dialog.settings());
    if (!dialog.has_tab_width())
        show_error(this, "El ancho del tabulador debe ser un número entero.");
}

void TFPrincipal::Acercade1Click() {
    TFAcercaDe{this}.exec();
}

Settings TFPrincipal::settings() const {
    // Read from the objects that use them, so the dialog opens with, and FormDestroy saves, what
    // is in force now.
    return {program_.options(), ui_->Editor->options()};
}

void TFPrincipal::apply(const Settings& settings) {
    program_.set_options(settings.general);
    ui_->Editor->set_options(settings.editor);
}

} // namespace zelvan::editor
