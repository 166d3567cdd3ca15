/*
 * Shows the settings as check boxes and a tab width field, and reads them back. for_each_box holds
 * the one list that pairs boxes with settings, used both to fill the boxes and to collect them, so
 * the two directions cannot drift apart.
 */
#include "editor/forms/settings_dialog.h"

#include "ui_settings_dialog.h"

#include <QRegularExpressionValidator>

namespace zelvan::editor {

// The type of settings is left open so that it can be const while the boxes are filled and
// writable while they are read. A new check box needs one line here.
void TFConfiguracion::for_each_box(auto& settings, auto visit) const {
    visit(*ui_->CBIndentar, settings.editor.eoAutoIndent);
    visit(*ui_->CBDesindentar, settings.editor.eoAutoUnindent);
    visit(*ui_->CBInteligente, settings.editor.eoSmartTabs);
    visit(*ui_->CBNumerosLinea, settings.editor.eoLineNumbers);
    visit(*ui_->CBAlternativo, settings.general.AltExec);
    visit(*ui_->CBGuardarSiempre, settings.general.GuardarSiempre);
}

TFConfiguracion::TFConfiguracion(const Settings& settings, QWidget* parent)
    : QDialog{parent}, ui_{std::make_unique<Ui::FConfiguracion>()}, initial_{settings} {
    ui_->setupUi(this);
    // The size that the form was drawn at, or as much more as the fonts need, and no other.
    setFixedSize(size().expandedTo(minimumSizeHint()));
    for_each_box(settings, [](QCheckBox& box, bool value) { box.setChecked(value); });
    // Lets only digits be typed, or nothing at all, so a sign or a letter never reaches toInt.
    ui_->ETabulador->setValidator(new QRegularExpressionValidator{QRegularExpression{"[0-9]*"}, this});
    ui_->ETabulador->setText(QString::number(settings.editor.tab_width));
    ui_->CBIndentar->setFocus();

    connect(ui_->BAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFConfiguracion::~TFConfiguracion() = default;

Settings TFConfiguracion::settings() const {
    // Starts from the settings passed in, so whatever has no field here comes back unchanged.
    Settings settings = initial_;
    for_each_box(settings, [](const QCheckBox& box, bool& value) { value = box.isChecked(); });
    if (has_tab_width()) // too many digits read as 0, which is out of range as well
        settings.editor.tab_width = valid_tab_width(ui_->ETabulador->text().toInt());
    return settings;
}

bool TFConfiguracion::has_tab_width() const {
    return !ui_->ETabulador->text().isEmpty();
}

} // namespace zelvan::editor
