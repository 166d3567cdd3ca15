// The strip to the left of the text, with bookmarks and line numbers.
#pragma once

#include <QWidget>

namespace zelvan::editor {

class SourceView;

class Gutter : public QWidget {
public:
    explicit Gutter(SourceView& view);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint_bookmark(QPainter& painter, const QRectF& row, int number) const;

    const SourceView& view_;
};

} // namespace zelvan::editor
