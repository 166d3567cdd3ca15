#include "editor/forms/search_commands.h"

#include "editor/control/syntax_edit.h"
#include "editor/forms/messages.h"

namespace zelvan::editor {

void SearchCommands::ABuscarExecute(SearchMode mode) {
    const bool selected = editor_.textCursor().hasSelection();
    const QString proposal = selected ? editor_.selected_text() : editor_.word_at_caret();
    if (const auto options = FBuscar().ask(mode, proposal, selected)) {
        options_ = *options;
        search();
    }
}

void SearchCommands::ARepetirBusquedaExecute() {
    if (FBuscar().search_text().isEmpty())
        return ABuscarExecute(SearchMode::Search);
    options_.soEntireScope = false;
    options_.soSelectedOnly = false;
    search();
}

// Made when first needed, to keep it out of the editor's start.
TFBuscar& SearchCommands::FBuscar() {
    if (dialog_ == nullptr)
        dialog_ = new TFBuscar{editor_.window()};
    return *dialog_;
}

void SearchCommands::search() {
    const QString pattern = FBuscar().search_text();
    editor_.setFocus(); // or what is found would not show as selected
    if (editor_.search_replace(pattern, FBuscar().replacement_text(), options_) == 0)
        show_information(nullptr, "Búsqueda", "No hay más ocurrencias de '" + pattern + "'");
}

} // namespace zelvan::editor
