/*
 * Keeps four status bar panels in step with the editor and the compiler. The caret, modified and
 * mode panels follow the editor's signals, while the compile state changes only through
 * show_compile_state. The constructor fills the caret and mode panels itself, since no signal has
 * come yet.
 */
#include "editor/forms/status_panels.h"

#include "editor/control/syntax_edit.h"

#include <QLabel>
#include <QStatusBar>

namespace zelvan::editor {
namespace {

constexpr int panel_padding = 6;

// The panel is as wide as its longest text from the start, so that its neighbours keep still.
QLabel* add_panel(QStatusBar& bar, const QString& name, const QString& longest, int stretch = 0) {
    auto* panel = new QLabel{longest, &bar};
    panel->setObjectName(name);
    panel->setFrameStyle(static_cast<int>(QFrame::StyledPanel) | QFrame::Sunken);
    panel->setIndent(panel_padding);
    // sizeHint measures the text that the label holds now, so the width has to be taken before
    // clear.
    panel->setMinimumWidth(panel->sizeHint().width() + panel_padding);
    panel->clear();
    bar.addWidget(panel, stretch);
    return panel;
}

} // namespace

StatusPanels::StatusPanels(QStatusBar& bar, const TSyntaxEdit& editor)
    : editor_{editor}, caret_{add_panel(bar, "PanelCursor", "00000:0000")},
      modified_{add_panel(bar, "PanelModificado", "Modificado")}, mode_{add_panel(bar, "PanelModo", "Sobreescribir")},
      compile_state_{add_panel(bar, "PanelCompilacion", "Error grave de compilación", 1)} {
    caret_->setAlignment(Qt::AlignCenter);
    connect(&editor, &TSyntaxEdit::caret_changed, this, &StatusPanels::EditorCaretChange);
    connect(&editor, &TSyntaxEdit::setting_changed, this, &StatusPanels::EditorSettingChange);
    connect(&editor, &TSyntaxEdit::state_changed, this, &StatusPanels::show_modified);
    EditorCaretChange(editor.caret_column(), editor.caret_line());
    EditorSettingChange();
}

void StatusPanels::show_compile_state(const QString& text) {
    compile_state_->setText(text);
    // setText alone would wait for the event loop to draw, and the compile that follows
    // "Compilando..." could hold that up.
    compile_state_->repaint();
}

void StatusPanels::EditorCaretChange(int column, int line) {
    caret_->setText(QString::asprintf("%4d:%4d", line + 1, column + 1));
}

void StatusPanels::EditorSettingChange() {
    // Read-only is tested first, since the typing mode means nothing in a text that cannot be
    // changed.
    if (editor_.isReadOnly())
        mode_->setText("Sólo lectura");
    else
        mode_->setText(editor_.overwriteMode() ? "Sobreescribir" : "Insertar");
}

void StatusPanels::show_modified() {
    modified_->setText(editor_.modified() ? "Modificado" : "");
}

} // namespace zelvan::editor
