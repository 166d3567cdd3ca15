/*
 * Shows the text with its colours, gutter, bookmarks and marked line, and reports where the caret
 * is. The options set here fix the tab stops and decide the gutter's width, which is worked out
 * again when the number of lines or the size of the view changes. The mark is held as a text
 * cursor, so it moves along with the text as that is edited. The gutter is a child of the view
 * that fills its left margin and reads its state back through the public methods.
 */
#include "editor/control/source_view.h"

#include "editor/control/columns.h"
#include "editor/control/gutter.h"

#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace zelvan::editor {
namespace {

constexpr QRgb mark_red = 0xD81E1E;

} // namespace

SourceView::SourceView(QWidget* parent) : QPlainTextEdit{parent}, gutter_{new Gutter{*this}} {
    setFont(fixed_font(TextSize::Normal));
    setLineWrapMode(NoWrap);
    hide_selection_without_focus();
    // Comes after the font is set, because the tab stops are measured with it.
    set_options(options_);

    // One more digit in the highest line number can make the gutter wider.
    connect(this, &QPlainTextEdit::blockCountChanged, this, &SourceView::lay_out_gutter);
    // Keeps the gutter in step with scrolling and repainting by redrawing the same rows there.
    connect(this, &QPlainTextEdit::updateRequest, gutter_,
            [this](const QRect& area) { gutter_->update(0, area.y(), gutter_->width(), area.height()); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &SourceView::announce_caret);
    // Replacing the whole text puts the caret at its start without that signal.
    connect(this, &QPlainTextEdit::textChanged, this, &SourceView::announce_caret);
}

void SourceView::set_highlighter(std::unique_ptr<TSyntaxHighlighter> highlighter) {
    // Read before the highlighter is moved away below.
    words_ = Words{highlighter->GetIdentChars()};
    colouring_.reset(); // it takes its colours with it, so it goes before the next one paints
    colouring_ = std::make_unique<Colouring>(*this, std::move(highlighter));
}

void SourceView::set_options(const EditOptions& options) {
    options_ = options;
    // The corrected width goes into options_, so the tab stops, caret_column and the editing
    // commands all use the same value.
    options_.tab_width = valid_tab_width(options.tab_width);
    setTabStopDistance(QFontMetricsF{font()}.horizontalAdvance(u' ') * options_.tab_width);
    lay_out_gutter();
    announce_caret();
}

int SourceView::caret_line() const {
    return textCursor().blockNumber();
}

int SourceView::caret_column() const {
    const QTextCursor caret = textCursor();
    // A column is not a character index: after one tab at tab width 4, the caret is in column 4
    // though its position in the line is 1.
    return width_of(caret.block().text().left(caret.positionInBlock()), options_.tab_width);
}

std::optional<int> SourceView::marked_line() const {
    return mark_.isNull() ? std::nullopt : std::optional{mark_.blockNumber()};
}

void SourceView::mark_line(int line) {
    mark_ = QTextCursor{document()->findBlockByNumber(std::clamp(line, 0, blockCount() - 1))};
    // Must be read before setTextCursor, which itself scrolls the caret into view. Afterwards the
    // line would seem to have been visible all along, and it would not be centred.
    const Page shown = page();
    setTextCursor(mark_);
    if (caret_line() < shown.top || caret_line() >= shown.top + shown.lines)
        centerCursor();
    paint_mark();
}

void SourceView::clear_mark() {
    mark_ = {};
    paint_mark();
}

std::vector<SourceView::VisibleLine> SourceView::visible_lines() const {
    std::vector<VisibleLine> lines;
    for (QTextBlock line = firstVisibleBlock(); line.isValid(); line = line.next()) {
        const QRectF bounds = blockBoundingGeometry(line).translated(contentOffset());
        // Lines partly in view at either edge are included, so the gutter can paint their numbers
        // too.
        if (bounds.top() > viewport()->height())
            break;
        lines.push_back({line.blockNumber(), bounds});
    }
    return lines;
}

Page SourceView::page() const {
    // Leaves out the gap above the first line. If 396 pixels remain and a line takes 18, 22 lines
    // fit; a remainder does not count as a line. The minimum of 1 keeps paging at work in a very
    // low view.
    const int height = viewport()->height() - cursorRect(QTextCursor{firstVisibleBlock()}).top();
    return {.top = firstVisibleBlock().blockNumber(), .lines = std::max(height / cursorRect().height(), 1)};
}

void SourceView::scroll_by(int lines) {
    // The vertical bar of a QPlainTextEdit counts lines, not pixels, and stops at its own limits.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + lines);
}

void SourceView::toggle_bookmark(int number) {
    bookmarks_.toggle(number, textCursor());
    gutter_->update();
}

void SourceView::clear_bookmarks() {
    bookmarks_ = {};
    gutter_->update();
}

void SourceView::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    // The constructor changes the palette before any colouring exists, hence the second test.
    if (event->type() == QEvent::PaletteChange && colouring_)
        colouring_->rehighlight();
}

// An open menu only borrows the focus, and its commands act on the selection, which must stay in sight.
void SourceView::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason)
        QPlainTextEdit::focusOutEvent(event);
}

void SourceView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    lay_out_gutter();
}

void SourceView::hide_selection_without_focus() {
    // Only these two inactive brushes are set, so the other colours still come from the inherited
    // palette.
    QPalette unfocused;
    unfocused.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::NoBrush);
    unfocused.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
    setPalette(unfocused);
}

void SourceView::lay_out_gutter() {
    const int width = gutter_->sizeHint().width();
    // New margins resize the viewport, which can lead through resizeEvent back to here. Comparing
    // first brings that to an end.
    if (width != viewportMargins().left())
        setViewportMargins(width, 0, 0, 0);
    gutter_->setGeometry(contentsRect().left(), contentsRect().top(), width, viewport()->height());
    gutter_->update();
}

void SourceView::paint_mark() {
    QTextEdit::ExtraSelection mark{.cursor = mark_, .format = {}};
    mark.format.setBackground(QColor{mark_red});
    mark.format.setForeground(Qt::white);
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    // The list replaces the previous one, so an empty list takes the old mark off the screen.
    setExtraSelections(mark_.isNull() ? QList<QTextEdit::ExtraSelection>{} : QList{mark});
}

void SourceView::announce_caret() {
    emit caret_changed(caret_column(), caret_line());
}

} // namespace zelvan::editor
