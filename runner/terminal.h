// What a program prints, as the student's terminal shows it: in the terminal's characters, and with the place of the
// report after each halt.
#pragma once

#include "pcode/encodings.h"
#include "pcode/text_writer.h"

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace zelvan::runner {

/// The characters of the user's locale, by the name that iconv knows them by. A locale that names none is taken for
/// UTF-8.
std::string terminal_characters();

/// From the characters of a source to those of the terminal. A program prints only what its source holds, so a source
/// in ASCII, or in the terminal's own characters, needs nothing done.
class CharacterConversion {
public:
    CharacterConversion(std::string_view source, Encoding encoding, const std::string& terminal);
    CharacterConversion(const CharacterConversion&) = delete;
    CharacterConversion& operator=(const CharacterConversion&) = delete;
    ~CharacterConversion();

    /// A character that the terminal lacks is given as the nearest that it has, or left out. One that the text cuts in
    /// two waits for the rest.
    std::string operator()(std::string_view text);

private:
    std::optional<iconv_t> conversion_; // none where nothing is to be done
    std::string held_;
};

/// Enough of a file's status to tell that somebody has written it.
struct FileState {
    dev_t device;
    ino_t inode;
    off_t size;
    time_t modified;
    long modified_nanoseconds;

    bool operator==(const FileState&) const = default;
};

std::optional<FileState> state_of(const std::string& name);

/// The interpreter's console. After a halt the interpreter writes the report between its notice and what it writes
/// next, and nothing else writes it, so the report is known to be new, and the notice to be the interpreter's, when
/// the report has changed by then. A program that prints the notice itself has written nothing in between.
class ShownConsole final : public TextWriter {
public:
    ShownConsole(TextWriter& screen, CharacterConversion& conversion, std::string report, std::string where)
        : screen_{screen}, conversion_{conversion}, report_{std::move(report)}, where_{std::move(where)} {}

    void write(std::string_view text) override;
    void flush() override;

private:
    void follow_lines(std::string_view text);

    TextWriter& screen_;
    CharacterConversion& conversion_;
    std::string report_;
    std::string where_; // the line that says where the report is
    std::string line_;  // so far, as long as it could still be the notice
    bool after_notice_ = false;
    std::optional<FileState> report_at_notice_;
};

} // namespace zelvan::runner
