// What lies under the text: the list, which holds either compile errors or a post-mortem report, and the report's
// process tabs. Choosing an error or a tab marks its source line.
#pragma once

#include "editor/toolchain/listing_reader.h"
#include "editor/toolchain/report_reader.h"

#include <QObject>

class QListWidget;
class QSplitter;

namespace zelvan::editor {

class ProcessTabs;
class TSyntaxEdit;

class ResultsPane : public QObject {
public:
    ResultsPane(TSyntaxEdit& editor, QSplitter& splitter, QListWidget& list, ProcessTabs& tabs);

    // Hides the list and the tabs, and clears the marked line.
    void reset();
    void CargarErrores(const ListingReader& listing);
    // `listing` is that of the program that ran.
    void show_report(const Report& report, ListingReader listing);

private:
    void LBErroresClick();
    void TabProcesosChange(int index);
    void show_list();

    TSyntaxEdit& editor_;
    QSplitter& splitter_;
    QListWidget& list_;
    ProcessTabs& tabs_;
    bool list_sized_ = false;

    std::vector<int> error_lines_; // one for each entry, while the list holds errors
    std::vector<ProcessSection> processes_;
    ListingReader listing_;
};

} // namespace zelvan::editor
