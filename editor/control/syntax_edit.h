// The editing control. It takes over every road by which QPlainTextEdit would change the text (keys, input methods,
// the clipboard, drag and drop), so that each change passes through its own undo history.
#pragma once

#include "editor/control/search.h"
#include "editor/control/source_view.h"

#include <functional>

namespace zelvan::editor {

class TSyntaxEdit : public SourceView {
    Q_OBJECT

public:
    explicit TSyntaxEdit(QWidget* parent = nullptr);

    QString text() const;
    QString selected_text() const;
    QString word_at_caret() const;

    // Starts afresh: unmodified, with no history, no bookmarks and no marked line.
    void load(const QString& text);

    bool modified() const { return modified_; }
    void clear_modified();

    const UndoHistory& history() const { return history_; }
    void clear_history();

    void execute(EditCommand command);

    // Selects the next occurrence, or replaces it or all of them. Gives the number of occurrences handled.
    int search_replace(const QString& pattern, const QString& replacement, SearchOptions options);

signals:
    void state_changed();   // the modified mark or the history
    void setting_changed(); // insert mode or read-only

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void perform(EditCommand command) { execute(command); }
    void perform(MoveCaret move);
    void perform(GotoMarker marker);
    void perform(ToggleMarker marker);
    void perform(const TypeText& typed);

    void change_text(EditCommand command);
    void edit(Grouping grouping, const std::function<void(Edit&)>& make_changes);
    void undo_step();
    void redo_step();
    void finish_change(const QTextCursor& caret);
    void drag_selection();

    UndoHistory history_;
    bool modified_ = false;
    std::optional<QPoint> drag_origin_; // where the button went down, when that was on the selection
};

} // namespace zelvan::editor
