// The preferences of the editing control.
#pragma once

namespace zelvan::editor {

struct EditOptions {
    bool eoAutoIndent = true;   // a new line starts with the indentation of the one before
    bool eoAutoUnindent = true; // Backspace in the indentation goes back to the enclosing level
    bool eoSmartTabs = true;    // Tab lines up with the next word of the line above
    bool eoLineNumbers = true;
    int tab_width = 8;

    bool operator==(const EditOptions&) const = default;
};

// A width out of range counts as the narrowest.
constexpr int valid_tab_width(int width) {
    constexpr int narrowest = 1;
    constexpr int widest = 99;
    return width >= narrowest && width <= widest ? width : narrowest;
}

} // namespace zelvan::editor
