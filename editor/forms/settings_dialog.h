// The settings dialog.
#pragma once

#include "editor/platform/settings.h"

#include <QDialog>

#include <memory>

namespace Ui {
class FConfiguracion;
}

namespace zelvan::editor {

class TFConfiguracion : public QDialog {
    Q_OBJECT

public:
    TFConfiguracion(const Settings& settings, QWidget* parent);
    ~TFConfiguracion() override;

    // With the tab width as it was, when its field has been left empty.
    Settings settings() const;
    bool has_tab_width() const;

private:
    void for_each_box(auto& settings, auto visit) const;

    std::unique_ptr<Ui::FConfiguracion> ui_;
    Settings initial_;
};

} // namespace zelvan::editor
