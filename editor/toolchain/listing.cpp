#include "editor/toolchain/listing.h"

#include "editor/toolchain/lines.h"

namespace zelvan::editor {
namespace {

constexpr qsizetype header_lines = 7;
constexpr qsizetype error_number_width = 2;

std::optional<int> number_in(QStringView field) {
    bool ok = false;
    const int number = field.trimmed().toInt(&ok);
    return ok && number >= 0 ? std::optional{number} : std::nullopt;
}

// Goes by blanks and not by columns, because a number too wide for its field widens it.
std::optional<int> take_number(QStringView& text) {
    text = text.trimmed();
    const QStringView field = text.left(text.indexOf(u' '));
    text = text.mid(field.size());
    return number_in(field);
}

} // namespace

Listing::Listing(const QByteArray& content) {
    for (const QString& line : split_lines(content).mid(header_lines)) {
        if (!intact_ || line.trimmed().isEmpty())
            break;
        intact_ = line.startsWith(u'*') ? read_marker_line(line) : read_source_line(line);
    }
}

// "   12    40   count := count + 1"
bool Listing::read_source_line(QStringView line) {
    const auto number = take_number(line);
    const auto code_index = take_number(line);
    if (!number || !code_index)
        return false;
    lines_.push_back({*number, *code_index});
    return true;
}

// "***********     ^ 9 ----^27^28 ": each caret has its number in the next two columns, whatever follows.
bool Listing::read_marker_line(QStringView line) {
    if (lines_.empty())
        return false;
    for (qsizetype caret = line.indexOf(u'^'); caret >= 0; caret = line.indexOf(u'^', caret + 1)) {
        const auto number = number_in(line.mid(caret + 1, error_number_width));
        if (!number || *number >= error_number_count)
            return false;
        errors_.push_back({*number, lines_.back().number});
    }
    return true;
}

// Code indices never decrease. Of the lines that start at `pc` only the last generated any code; when none starts
// there, `pc` lies inside the code of the last line that starts before it.
std::optional<int> Listing::line_at(int pc) const {
    std::optional<int> found;
    for (const SourceLine& line : lines_) {
        if (line.code_index > pc)
            break;
        found = line.number;
    }
    return found;
}

} // namespace zelvan::editor
