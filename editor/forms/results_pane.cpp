#include "editor/forms/results_pane.h"

#include "editor/control/syntax_edit.h"
#include "editor/forms/process_tabs.h"
#include "editor/language/error_texts.h"
#include "editor/toolchain/standpoint.h"

#include <QListWidget>
#include <QSplitter>

#include <utility>

namespace zelvan::editor {
namespace {

constexpr int starting_rows = 5; // enough for the reason of a halt, or for a process with its status and pc

} // namespace

ResultsPane::ResultsPane(TSyntaxEdit& editor, QSplitter& splitter, QListWidget& list, ProcessTabs& tabs)
    : editor_{editor}, splitter_{splitter}, list_{list}, tabs_{tabs} {
    splitter.setStretchFactor(splitter.indexOf(&editor), 1);
    connect(&list, &QListWidget::currentRowChanged, this, &ResultsPane::LBErroresClick);
    connect(&list, &QListWidget::itemClicked, this, [this] {
        LBErroresClick();
        if (!error_lines_.empty())
            editor_.setFocus(); // to mend the error
    });
    connect(&tabs, &ProcessTabs::chosen, this, &ResultsPane::TabProcesosChange);
}

void ResultsPane::reset() {
    error_lines_.clear();
    list_.clear();
    list_.hide();
    tabs_.hide();
    editor_.clear_mark();
}

void ResultsPane::CargarErrores(const ListingReader& listing) {
    reset();
    for (const ListedError& error : listing.errors()) {
        list_.addItem(describe(error));
        error_lines_.push_back(error.line);
    }
    if (error_lines_.empty()) {
        list_.addItem("Error Crítico: Estructura del programa no válida");
        error_lines_.push_back(1);
    }
    list_.setFont({});
    show_list();
    list_.setCurrentRow(0);
}

void ResultsPane::show_report(const Report& report, ListingReader listing) {
    reset();
    processes_ = report.processes;
    listing_ = std::move(listing);

    QStringList captions;
    for (const ProcessSection& process : processes_)
        captions.append(process.active ? process.name + " (activo)" : process.name);
    tabs_.set_tabs(captions);
    tabs_.show();

    list_.setFont(fixed_font(TextSize::Small));
    list_.addItems(report.lines);
    show_list();
}

void ResultsPane::LBErroresClick() {
    if (const int row = list_.currentRow(); row >= 0 && row < std::ssize(error_lines_))
        editor_.mark_line(error_lines_[row] - 1);
}

void ResultsPane::TabProcesosChange(int index) {
    const ProcessSection& process = processes_.at(index);
    list_.setCurrentRow(process.heading);
    list_.scrollToItem(list_.currentItem(), QAbstractItemView::PositionAtTop);

    // A process that has ended stands nowhere. Where the listing has no line for a process, the mark stays.
    if (!process.pc)
        editor_.clear_mark();
    else if (const auto line = line_of(process, listing_))
        editor_.mark_line(*line - 1);
}

// The first time the list gets its starting height; from then on it keeps the one that the user gives it.
void ResultsPane::show_list() {
    list_.show();
    if (!std::exchange(list_sized_, true)) {
        const int height = starting_rows * list_.sizeHintForRow(0) + 2 * list_.frameWidth();
        splitter_.setSizes({splitter_.height() - splitter_.handleWidth() - height, height});
    }
    splitter_.refresh(); // now, so that a line marked next is not covered by the list
}

} // namespace zelvan::editor
