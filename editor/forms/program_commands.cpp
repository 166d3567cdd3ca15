/*
 * Compiles the editor's text, runs the result in a console window, and reports through the status
 * bar, the results pane and message boxes. A run compiles first and goes no further if that fails.
 * It loads the listing before the interpreter starts, and afterwards gives it to the results pane
 * together with the report, if there is one.
 */
#include "editor/forms/program_commands.h"

#include "editor/control/syntax_edit.h"
#include "editor/forms/file_commands.h"
#include "editor/forms/messages.h"
#include "editor/forms/results_pane.h"
#include "editor/forms/status_panels.h"
#include "editor/platform/console_window.h"

namespace zelvan::editor {
namespace {

// The compile state panel in status_panels.cpp takes its width from this same text, so the two
// should change together.
constexpr auto grave_error = "Error grave de compilación";

QString describe(CompileFailure failure) {
    switch (failure) {
    case CompileFailure::CopyNotWritten: return "No puedo guardar archivo temporal";
    case CompileFailure::CommandFailed: return "No puedo ejecutar el compilador";
    case CompileFailure::CompilerNotCalled:
        return "No se ha podido llamar al compilador.\nCompruebe que reside en el directorio del entorno.";
    }
    // The switch has no default, so a compiler can warn of an enumerator without a text. Getting
    // here is undefined behaviour, so a new failure needs its own case.
    Q_UNREACHABLE();
}

QString describe(RunFailure failure) {
    switch (failure) {
    case RunFailure::CommandFailed: return "No puedo ejecutar el intérprete";
    case RunFailure::InterpreterNotCalled:
        return "No se ha podido llamar al intérprete.\nCompruebe que reside en el directorio del entorno.";
    case RunFailure::NoObjectCode:
        return "El intérprete no encuentra el código objeto.\nCompruebe que la compilación se realizó con éxito.";
    }
    Q_UNREACHABLE();
}

QString compile_state(const CompileResult& result) {
    if (result.succeeded())
        return "Compilado con éxito";
    // A compile that failed without logging errors, for instance because the compiler was not
    // called, counts as grave.
    return result.log.errors ? "Error en la compilación" : grave_error;
}

} // namespace

ProgramCommands::ProgramCommands(TSyntaxEdit& editor, FileCommands& files, ResultsPane& results, StatusPanels& status,
                                 const QDir& directory)
    : editor_{editor}, files_{files}, results_{results}, status_{status}, directory_{directory} {}

bool ProgramCommands::ACompilarExecute() {
    if (!save_if_asked())
        return false;
    status_.show_compile_state("Compilando...");
    const EncodedText source = encode_text(editor_.text(), eight_bit(files_.encoding()));
    // Taken from the encoded text, as this is the encoding of the bytes that the compiler gets;
    // run gives it to the console.
    compiled_encoding_ = source.encoding.characters;

    const CompileResult result = toolchain().compile(source.bytes);
    // An empty failure also differs from CopyNotWritten, so undo is lost even after a compile that
    // found errors. It is kept only when the copy could not be written.
    if (result.failure != CompileFailure::CopyNotWritten)
        editor_.clear_history(); // as after any save
    show_outcome(result);
    return result.succeeded();
}

void ProgramCommands::run(Scheduling scheduling) {
    if (!save_if_asked() || !ACompilarExecute())
        return;
    // Read before the program starts, so that the report is matched with the listing of the
    // compile just made. If it cannot be opened, load_listing has already told the user.
    auto listing = load_listing();
    if (!listing)
        return;

    ConsoleWindow console{scheduling == Scheduling::Fair ? "Ejecución justa" : "Ejecución injusta", compiled_encoding_,
                          window()};
    // An empty optional means that the run did not fail, and only then is a report looked for.
    // Without a report the pane stays as the compile left it, reset.
    if (const auto failure = toolchain().run(scheduling, [&](QProcess& program) { console.attend(program); }))
        show_error(window(), "Error: imposible ejecutar", describe(*failure));
    else if (const auto report = toolchain().report())
        results_.show_report(*report, *std::move(listing));
}

// A save that is cancelled does not hold up the compile; one that fails does.
bool ProgramCommands::save_if_asked() {
    return !options_.GuardarSiempre || files_.AGuardarArchivoExecute() != SaveOutcome::Failed;
}

void ProgramCommands::show_outcome(const CompileResult& result) {
    // Old results go whatever the outcome, and before show_errors fills the pane again.
    results_.reset();
    status_.show_compile_state(compile_state(result));
    if (result.failure)
        show_error(window(), "Error: imposible compilar", describe(*result.failure));
    if (result.log.stopped)
        show_error(window(), grave_error, "No se ha podido compilar el código fuente");
    if (result.log.errors)
        show_errors();
}

void ProgramCommands::show_errors() {
    const auto listing = load_listing();
    if (!listing)
        return;
    // The list is filled before the message, so the errors can be seen behind the box. A listing
    // read only in part still shows what it gave, and a second message then says so.
    results_.CargarErrores(*listing);
    show_information(window(), "Resultado de la compilación", "Se han encontrado errores de compilación");
    if (!listing->intact())
        show_error(window(), "No puedo leer todo el listado " + toolchain().listing_path());
}

std::optional<ListingReader> ProgramCommands::load_listing() const {
    auto listing = toolchain().listing();
    if (!listing)
        show_error(window(), "No puedo abrir " + toolchain().listing_path());
    return listing;
}

QWidget* ProgramCommands::window() const {
    return editor_.window();
}

} // namespace zelvan::editor
