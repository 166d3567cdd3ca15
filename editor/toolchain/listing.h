// The numbered part of the compiler's listing: which errors each source line has, and where its code starts.
#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>
#include <vector>

namespace zelvan::editor {

inline constexpr int error_number_count = 59;

struct CompileError {
    int number; // below error_number_count
    int line;   // counted from 1

    bool operator==(const CompileError&) const = default;
};

class Listing {
public:
    Listing() = default;
    explicit Listing(const QByteArray& content);

    // False when a line made no sense. What came before it is kept.
    bool intact() const { return intact_; }
    const std::vector<CompileError>& errors() const { return errors_; }

    // The source line, counted from 1, at which a process stands whose next instruction is `pc`.
    std::optional<int> line_at(int pc) const;

private:
    struct SourceLine {
        int number;
        int code_index; // of the first instruction generated after the line was read
    };

    bool read_source_line(QStringView line);
    bool read_marker_line(QStringView line);

    std::vector<SourceLine> lines_;
    std::vector<CompileError> errors_;
    bool intact_ = true;
};

} // namespace zelvan::editor
