#include "editor/toolchain/listing_reader.h"

#include "editor/toolchain/lines.h"

namespace zelvan::editor {
namespace {

namespace layout = contract::listing;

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

ListingReader::ListingReader(const QByteArray& content) {
    const QStringList lines = split_lines(content);
    qsizetype index = layout::header_lines;
    for (; index < lines.size() && intact_ && !lines[index].trimmed().isEmpty(); ++index) {
        const QString& line = lines[index];
        intact_ = line.startsWith(QLatin1Char(layout::marker)) ? read_marker_line(line) : read_source_line(line);
    }
    if (const qsizetype heading = lines.indexOf(latin1(layout::code_dump_heading), index); heading >= 0)
        read_dump(lines.mid(heading + layout::rows_below_heading));
}

// "   12    40   count := count + 1"
bool ListingReader::read_source_line(QStringView line) {
    const auto number = take_number(line);
    const auto code_index = take_number(line);
    if (!number || !code_index)
        return false;
    lines_.push_back({*number, *code_index});
    return true;
}

// "***********     ^ 9 ----^27^28 ": each caret has its number in the next two columns, whatever follows.
bool ListingReader::read_marker_line(QStringView line) {
    if (lines_.empty())
        return false;
    const QLatin1Char caret{layout::caret};
    for (qsizetype at = line.indexOf(caret); at >= 0; at = line.indexOf(caret, at + 1)) {
        const auto number = number_in(line.mid(at + 1, layout::error_number_width));
        if (!number || *number >= layout::error_count)
            return false;
        errors_.push_back({*number, lines_.back().number});
    }
    return true;
}

// "   57     swait        0         0          ;12": the mnemonic stands a fixed distance after the index, and the
// line after the last mark. The rows go on to the end of the listing.
void ListingReader::read_dump(const QStringList& rows) {
    for (QStringView row : rows) {
        const auto index = take_number(row);
        const QStringView mnemonic = row.mid(layout::blanks_before_mnemonic, layout::mnemonic_width).trimmed();
        const qsizetype mark = row.lastIndexOf(QLatin1Char(layout::line_mark));
        const auto line = mark < 0 ? std::nullopt : number_in(row.mid(mark + 1));
        if (index != std::ssize(code_) || mnemonic.isEmpty() || !line)
            return;
        code_.push_back({mnemonic.toString(), *line});
    }
}

// The last line of the first run of lines whose code index is `pc`: the line after whose reading instruction `pc` was
// generated. Code indices never decrease, so such lines stand together. A run that goes on to the last source line is
// not known to have ended, and finds nothing.
std::optional<int> ListingReader::line_at(int pc) const {
    std::optional<int> found;
    for (const SourceLine& line : lines_) {
        if (line.code_index == pc)
            found = line.number;
        else if (found)
            return found;
    }
    return std::nullopt;
}

std::optional<DumpedInstruction> ListingReader::instruction(int index) const {
    if (index < 0 || index >= std::ssize(code_))
        return std::nullopt;
    return code_[index];
}

} // namespace zelvan::editor
