/*
 * Chooses text colours to suit the palette and builds the fixed-width font.
 */
#include "editor/control/appearance.h"

namespace zelvan::editor {

QColor Ink::on(const QPalette& palette) const {
    // A background darker than its text counts as dark; equal lightness counts as light.
    const bool dark = palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
    return dark ? on_dark : on_light;
}

QFont fixed_font(TextSize size) {
    QFont font{QStringList{"Courier New", "DejaVu Sans Mono"}};
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(static_cast<int>(size));
    return font;
}

} // namespace zelvan::editor
