// The commands of the Search menu.
#pragma once

#include "editor/forms/search_dialog.h"

namespace zelvan::editor {

class TSyntaxEdit;

class SearchCommands : public QObject {
public:
    explicit SearchCommands(TSyntaxEdit& editor) : editor_{editor} {}

    void ABuscarExecute(SearchMode mode);
    void ARepetirBusquedaExecute();

private:
    TFBuscar& FBuscar();
    void search();

    TSyntaxEdit& editor_;
    TFBuscar* dialog_ = nullptr; // the main window owns it
    SearchOptions options_;      // of the last search
};

} // namespace zelvan::editor
