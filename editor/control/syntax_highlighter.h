// What the editing control needs to know of a language: a scanner that is given one line at a time, with the range
// (say, "inside a comment") that the line before left it in.
#pragma once

#include "editor/control/appearance.h"

#include <QStringView>

#include <optional>

namespace zelvan::editor {

enum class FontStyle { Plain, Bold, Italic };

struct THighlightAttributes {
    std::optional<Ink> foreground = std::nullopt; // none: the colour of ordinary text
    FontStyle style = FontStyle::Plain;
};

struct TokenInfo {
    int start;
    int length;
    THighlightAttributes attributes;
};

class TSyntaxHighlighter {
public:
    virtual ~TSyntaxHighlighter() = default;

    virtual QStringView GetIdentChars() const = 0;

    // A range is never negative.
    virtual int GetRange() const = 0;
    virtual void SetRange(int range) = 0;
    virtual void ReSetRange() = 0;

    // Scans the first token. The line must outlive the scan.
    virtual void SetLine(QStringView line) = 0;
    virtual void Next() = 0;
    virtual bool EOL() const = 0;
    virtual TokenInfo GetTokenInfo() const = 0;
};

} // namespace zelvan::editor
