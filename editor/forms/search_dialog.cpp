/*
 * Shows the search and replace dialog modally and turns its choices into SearchOptions. ask
 * presets the choices and runs the dialog; BOKClick puts both texts into their lists and ends it
 * with a result, from which chosen_options tells Replace All from OK. The texts stay in the boxes
 * afterwards, where a repeated search reads them.
 */
#include "editor/forms/search_dialog.h"

#include "ui_search_dialog.h"

#include <QLineEdit>

namespace zelvan::editor {
namespace {

// Puts the text of the box at the front of its list, in place of an entry that differs at most in letter case.
void remember_text(QComboBox& box) {
    const QString text = box.currentText();
    if (text.isEmpty())
        return;
    // The text was copied above because removing the current entry can change what the box shows.
    // Without a match findText gives -1, and removeItem does nothing. With "contador" and "Total"
    // in the list, "total" leaves "total", "contador".
    box.removeItem(box.findText(text, Qt::MatchFixedString));
    box.insertItem(0, text);
    box.setCurrentIndex(0);
}

} // namespace

TFBuscar::TFBuscar(QWidget* parent)
    : QDialog{parent, Qt::Tool | Qt::WindowStaysOnTopHint}, ui_{std::make_unique<Ui::FBuscar>()} {
    ui_->setupUi(this);
    // Completion would turn "cont" into an earlier "contador".
    ui_->CBTexto->setCompleter(nullptr);
    ui_->CBReemplazar->setCompleter(nullptr);
    // toggled comes only with a change, so the state at the start is set by hand.
    enable_replacing(false);

    connect(ui_->RBReemplazar, &QRadioButton::toggled, this, &TFBuscar::enable_replacing);
    connect(ui_->BOK, &QPushButton::clicked, this, [this] { BOKClick(Accepted); });
    connect(ui_->BReemplazarTodo, &QPushButton::clicked, this, [this] { BOKClick(replace_all); });
    connect(ui_->BCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFBuscar::~TFBuscar() = default;

std::optional<SearchOptions> TFBuscar::ask(SearchMode mode, const QString& proposal, bool within_selection) {
    (mode == SearchMode::Replace ? ui_->RBReemplazar : ui_->RBBuscar)->setChecked(true);
    (within_selection ? ui_->RBSeleccionado : ui_->RBGlobal)->setChecked(true);
    if (!proposal.isEmpty())
        ui_->CBTexto->setEditText(proposal);
    // Selected, so that typing replaces the proposal at once.
    ui_->CBTexto->lineEdit()->selectAll();
    ui_->CBTexto->setFocus();
    // Accepted and replace_all both go ahead; Cancel and Escape give Rejected.
    return exec() == Rejected ? std::nullopt : std::optional{chosen_options()};
}

QString TFBuscar::search_text() const {
    return ui_->CBTexto->currentText();
}

QString TFBuscar::replacement_text() const {
    return ui_->CBReemplazar->currentText();
}

void TFBuscar::enable_replacing(bool enabled) {
    ui_->Label1->setEnabled(enabled);
    ui_->CBReemplazar->setEnabled(enabled);
    ui_->BReemplazarTodo->setEnabled(enabled);
}

void TFBuscar::BOKClick(int result) {
    remember_text(*ui_->CBTexto);
    remember_text(*ui_->CBReemplazar);
    done(result);
}

SearchOptions TFBuscar::chosen_options() const {
    // Valid only after the dialog has ended, since done sets result(). In Replace mode OK gives
    // soReplace alone, while Replace All gives soReplaceAll as well.
    return {.soBackwards = ui_->RBArriba->isChecked(),
            .soEntireScope = ui_->RBComienzo->isChecked(),
            .soMatchCase = ui_->CBCase->isChecked(),
            .soReplace = ui_->RBReemplazar->isChecked(),
            .soReplaceAll = result() == replace_all,
            .soSelectedOnly = ui_->RBSeleccionado->isChecked(),
            .soWholeWord = ui_->CBWholeWord->isChecked()};
}

} // namespace zelvan::editor
