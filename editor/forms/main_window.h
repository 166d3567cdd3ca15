// The main window. It hands each action to the part that carries it out, and sees to the editor's start and end.
#pragma once

#include "editor/forms/edit_commands.h"
#include "editor/forms/file_commands.h"
#include "editor/forms/program_commands.h"
#include "editor/forms/results_pane.h"
#include "editor/forms/search_commands.h"
#include "editor/forms/status_panels.h"
#include "editor/platform/locations.h"

#include <QMainWindow>

#include <memory>

namespace zelvan::editor {

class TFPrincipal : public QMainWindow {
    Q_OBJECT

public:
    explicit TFPrincipal(Locations locations);
    ~TFPrincipal() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    void FormDestroy();
    void connect_actions();
    void add_recent_file_menus();

    void ASalirExecute();
    void AConfiguracionExecute();
    void Acercade1Click();

    Settings settings() const;
    void apply(const Settings& settings);

    Locations locations_;
    std::unique_ptr<Ui::FPrincipal> ui_;
    StatusPanels status_;
    ResultsPane results_;
    FileCommands files_;
    EditCommands edits_;
    SearchCommands searches_;
    ProgramCommands program_;
};

} // namespace zelvan::editor
