// Colours and fonts that hold up on any desktop.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

namespace zelvan::editor {

// A text colour, and its paler counterpart for a dark background.
struct Ink {
    QRgb on_light;
    QRgb on_dark;

    QColor on(const QPalette& palette) const;
};

inline constexpr Ink navy{0x000080, 0x82B1FF};
inline constexpr Ink green{0x008000, 0x7EC87E};
inline constexpr Ink purple{0x800080, 0xE0A0E8};
inline constexpr Ink maroon{0x800000, 0xF0A080};

enum class TextSize { Small = 11, Normal = 13 }; // in pixels

QFont fixed_font(TextSize size);

} // namespace zelvan::editor
