#include "editor/forms/about_box.h"

#include "editor/control/appearance.h"
#include "ui_about_box.h"

#include <QMouseEvent>

namespace zelvan::editor {
namespace {

constexpr Ink shadow{0xC4C8D0, 0x15171A};

void write_in(QLabel& label, Ink ink) {
    QPalette colours;
    colours.setColor(QPalette::WindowText, ink.on(label.palette()));
    label.setPalette(colours);
}

} // namespace

TFAcercaDe::TFAcercaDe(QWidget* parent) : QDialog{parent}, ui_{std::make_unique<Ui::FAcercaDe>()} {
    ui_->setupUi(this);
    // The size that the form was drawn at, or as much more as the fonts need, and no other.
    setFixedSize(size().expandedTo(minimumSizeHint()));
    write_in(*ui_->LEditor1, navy);
    write_in(*ui_->LEditor2, shadow);
    write_in(*ui_->LVersion, maroon);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

TFAcercaDe::~TFAcercaDe() = default;

// Labels take no clicks, and pass them on to here.
void TFAcercaDe::mouseDoubleClickEvent(QMouseEvent* event) {
    const QWidget* label = childAt(event->pos());
    if (label == ui_->LEditor1)
        LEditor1DblClick();
    else if (label == ui_->LFabricante)
        LFabricanteDblClick();
    else if (label == ui_->LVersion)
        LVersionDblClick();
}

void TFAcercaDe::LEditor1DblClick() {
    greeting_ = greeting_ == Greeting::Far ? Greeting::Near : Greeting::Next;
}

void TFAcercaDe::LFabricanteDblClick() {
    greeting_ = greeting_ == Greeting::Near ? Greeting::Next : Greeting::Far;
}

void TFAcercaDe::LVersionDblClick() {
    if (greeting_ == Greeting::Next)
        ui_->LFabricante->setText("¡Saludos al Tumbo y al Lirpo!");
    else
        greeting_ = Greeting::Far;
}

} // namespace zelvan::editor
