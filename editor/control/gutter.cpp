/*
 * Paints bookmark badges and line numbers beside the text, taking the visible lines, bookmarks and
 * options afresh from the view at each paint. It keeps no copy of them, so the view has to call
 * for an update when they change and a new layout when the width may differ.
 */
#include "editor/control/gutter.h"

#include "editor/control/source_view.h"

#include <QPainter>

#include <algorithm>

namespace zelvan::editor {
namespace {

constexpr int narrowest = 30;
constexpr int fewest_digits = 2; // so that the text does not jump at line 10
constexpr int padding = 3;
constexpr int badge_width = 11;
constexpr qreal badge_radius = 3;
constexpr QRgb badge_blue = 0x2F6FD0;
constexpr qreal number_opacity = 0.7;

} // namespace

Gutter::Gutter(SourceView& view) : QWidget{&view}, view_{view} {
    setFont(fixed_font(TextSize::Small));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

QSize Gutter::sizeHint() const {
    const QString widest = QString::number(view_.blockCount()).rightJustified(fewest_digits);
    const int numbers = view_.options().eoLineNumbers ? fontMetrics().horizontalAdvance(widest) : 0;
    // Without numbers the sum is 3 + 11 + 0 + 3 = 17, so the minimum of 30 applies. The height is
    // 0 because the view sets it and reads only the width from here.
    return {std::max(padding + badge_width + numbers + padding, narrowest), 0};
}

void Gutter::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [line, bounds] : view_.visible_lines()) {
        const QRectF row{0, bounds.top(), static_cast<qreal>(width() - padding),
                         static_cast<qreal>(view_.cursorRect().height())};
        if (const auto bookmark = view_.bookmarks().on_line(line))
            paint_bookmark(painter, row, *bookmark);
        if (view_.options().eoLineNumbers) {
            // Set for each row, because a badge leaves the painter opaque with a white pen.
            painter.setOpacity(number_opacity);
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(line + 1));
        }
    }
}

void Gutter::paint_bookmark(QPainter& painter, const QRectF& row, int number) const {
    const QRectF badge{1, row.top() + 1, badge_width, row.height() - 2};
    // The number of the row before has left the painter at 0.7.
    painter.setOpacity(1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor{badge_blue});
    painter.drawRoundedRect(badge, badge_radius, badge_radius);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, QString::number(number));
}

} // namespace zelvan::editor
