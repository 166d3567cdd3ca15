// The commands that compile and run, and what they tell the user.
#pragma once

#include "editor/platform/settings.h"
#include "editor/toolchain/toolchain.h"

#include <QObject>
#include <QStringConverter>

namespace zelvan::editor {

class FileCommands;
class ResultsPane;
class StatusPanels;
class TSyntaxEdit;

// Keeps references to parts of the main window and must not outlive them. The window declares it
// last, so it is destroyed first.
class ProgramCommands : public QObject {
public:
    ProgramCommands(TSyntaxEdit& editor, FileCommands& files, ResultsPane& results, StatusPanels& status,
                    const QDir& directory);

    GeneralOptions options() const { return options_; }
    void set_options(GeneralOptions options) { options_ = options; }
    // Made anew at each call from the current options, so a change of AltExec counts from the next
    // call on.
    Toolchain toolchain() const { return {directory_, options_.AltExec}; }

    // Gives whether there is now object code for the text.
    bool ACompilarExecute();
    void AEjecucionJustaExecute() { run(Scheduling::Fair); }
    void AEjecucionInjustaExecute() { run(Scheduling::Unfair); }

private:
    void run(Scheduling scheduling);
    bool save_if_asked();
    void show_outcome(const CompileResult& result);
    void show_errors();
    std::optional<ListingReader> load_listing() const;
    QWidget* window() const;

    TSyntaxEdit& editor_;
    FileCommands& files_;
    ResultsPane& results_;
    StatusPanels& status_;
    QDir directory_;
    GeneralOptions options_;
    // Set by each compile that gets as far as encoding the text. The starting value never reaches
    // the console, since run compiles before it reads this.
    QStringConverter::Encoding compiled_encoding_ = QStringConverter::Utf8;
};

} // namespace zelvan::editor
