// The compiler's listing: which errors each source line has, where its code starts, and the line that each
// instruction was generated for.
#pragma once

#include "pcode/contract.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace zelvan::editor {

// What the dump of the generated code says of one instruction.
struct DumpedInstruction {
    QString mnemonic; // without the suffix of its type
    int line;         // of the source, counted from 1

    bool operator==(const DumpedInstruction&) const = default;
};

struct ListedError {
    int number; // below contract::listing::error_count
    int line;   // counted from 1

    bool operator==(const ListedError&) const = default;
};

class ListingReader {
public:
    ListingReader() = default;
    explicit ListingReader(const QByteArray& content);

    // False when a line made no sense. What came before it is kept.
    bool intact() const { return intact_; }
    const std::vector<ListedError>& errors() const { return errors_; }

    // The source line, counted from 1, at which a process stands whose next instruction is `pc`. Nothing where no
    // line begins with that instruction.
    std::optional<int> line_at(int pc) const;
    // Nothing when the dump ends before the instruction, or is not there.
    std::optional<DumpedInstruction> instruction(int index) const;

private:
    struct SourceLine {
        int number;
        int code_index; // of the first instruction generated after the line was read
    };

    bool read_source_line(QStringView line);
    bool read_marker_line(QStringView line);
    void read_dump(const QStringList& rows);

    std::vector<SourceLine> lines_;
    std::vector<ListedError> errors_;
    std::vector<DumpedInstruction> code_;
    bool intact_ = true;
};

} // namespace zelvan::editor
