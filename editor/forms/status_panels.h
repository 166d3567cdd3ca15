// The four panels of the status bar. Qt hides them by itself while the bar shows a hint.
#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace zelvan::editor {

class TSyntaxEdit;

class StatusPanels : public QObject {
public:
    StatusPanels(QStatusBar& bar, const TSyntaxEdit& editor);

    // Painted at once, since the window does not return to its event loop during a compile.
    void show_compile_state(const QString& text);

private:
    void EditorCaretChange(int column, int line);
    void EditorSettingChange();
    void show_modified();

    const TSyntaxEdit& editor_;
    QLabel* caret_;
    QLabel* modified_;
    QLabel* mode_;
    QLabel* compile_state_;
};

} // namespace zelvan::editor
