// The half of the editing control that shows text: colours, the gutter with line numbers and bookmarks, and the marked
// line. Lines and columns are counted from 0.
#pragma once

#include "editor/control/bookmarks.h"
#include "editor/control/colouring.h"
#include "editor/control/edit_options.h"
#include "editor/control/navigation.h"

#include <QPlainTextEdit>

namespace zelvan::editor {

class Gutter;

class SourceView : public QPlainTextEdit {
    Q_OBJECT

public:
    struct VisibleLine {
        int number;
        QRectF bounds;
    };

    explicit SourceView(QWidget* parent = nullptr);

    void set_highlighter(std::unique_ptr<TSyntaxHighlighter> highlighter);

    const EditOptions& options() const { return options_; }
    void set_options(const EditOptions& options);

    int caret_line() const;
    int caret_column() const;

    std::optional<int> marked_line() const;
    // Also takes the caret to the start of the line, or of the last one when the text has become too short.
    void mark_line(int line);
    void clear_mark();

    const Bookmarks& bookmarks() const { return bookmarks_; }
    std::vector<VisibleLine> visible_lines() const;

signals:
    void caret_changed(int column, int line);

protected:
    const Words& words() const { return words_; }
    Page page() const;
    void scroll_by(int lines);
    void toggle_bookmark(int number);
    void clear_bookmarks();

    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void hide_selection_without_focus();
    void lay_out_gutter();
    void paint_mark();
    void announce_caret();

    EditOptions options_;
    Words words_;
    Bookmarks bookmarks_;
    QTextCursor mark_; // null when no line is marked
    Gutter* gutter_;
    std::unique_ptr<Colouring> colouring_;
};

} // namespace zelvan::editor
