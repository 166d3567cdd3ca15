// The dialog of Search and Replace. It is kept from one use to the next, and with it its texts and choices.
#pragma once

#include "editor/control/search.h"

#include <QDialog>

#include <memory>

namespace Ui {
class FBuscar;
}

namespace zelvan::editor {

enum class SearchMode { Search, Replace };

class TFBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFBuscar(QWidget* parent);
    ~TFBuscar() override;

    // An empty proposal leaves the last search text. Gives nothing when the user cancels.
    std::optional<SearchOptions> ask(SearchMode mode, const QString& proposal, bool within_selection);

    QString search_text() const;
    QString replacement_text() const;

private:
    static constexpr int replace_all = 10; // a result, beside Accepted and Rejected

    void enable_replacing(bool enabled);
    void BOKClick(int result);
    SearchOptions chosen_options() const;

    std::unique_ptr<Ui::FBuscar> ui_;
};

} // namespace zelvan::editor
