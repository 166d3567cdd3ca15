// The About box, which greets whoever double-clicks its labels in the right order.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class FAcercaDe;
}

namespace zelvan::editor {

class TFAcercaDe : public QDialog {
    Q_OBJECT

public:
    explicit TFAcercaDe(QWidget* parent);
    ~TFAcercaDe() override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    enum class Greeting { Far, Near, Next };

    void LEditor1DblClick();
    void LFabricanteDblClick();
    void LVersionDblClick();

    std::unique_ptr<Ui::FAcercaDe> ui_;
    Greeting greeting_ = Greeting::Far;
};

} // namespace zelvan::editor
