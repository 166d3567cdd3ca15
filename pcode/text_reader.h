// Text seen through one current character, the way Pascal sees it: a line end reads as a blank.
#pragma once

#include <optional>
#include <string>

namespace zelvan {

/// Lines end in LF or CR LF, and a last line without either is complete too. No byte is asked for until a question
/// about it is, so a reader on a terminal never waits for a line that nobody needs yet.
class TextReader {
public:
    virtual ~TextReader() = default;

    bool at_end() { return look().kind == Kind::End; }
    /// The end of the text counts as a line end too.
    bool at_line_end() { return look().kind != Kind::Character; }
    /// Nothing is left but, at most, the line end that an unfinished last line is granted.
    bool out_of_bytes() { return at_end() || look().kind == Kind::ImpliedLineEnd; }

    char current() { return look().character; }
    void advance();
    /// Gives the current character and advances.
    char take();
    /// Gives what is left of the line, up to `longest` characters, and passes the rest and the line end.
    std::string take_line(std::size_t longest);
    /// Passes the rest of the line and its end, keeping nothing, however long the line is.
    void skip_line() { take_line(0); }
    /// Takes characters onto `text` until it holds `limit`, or the line ends, or the current character is `stop`.
    void take_run(std::string& text, std::size_t limit, char stop);

protected:
    /// Gives nothing at the end of the input, and from then on.
    virtual std::optional<char> next_byte() = 0;
    /// Where a reader can leave a byte unread, it may move a run of bytes at once: onto `text` until it holds `limit`,
    /// stopping before `stop`, a CR, an LF or the end. Gives the number of bytes moved.
    virtual std::size_t take_plain_bytes(std::string& /*text*/, std::size_t /*limit*/, char /*stop*/) { return 0; }

private:
    enum class Kind { Character, LineEnd, ImpliedLineEnd, End };

    struct Position {
        Kind kind;
        char character = ' ';
    };

    const Position& look();
    Position read_position();

    std::optional<Position> position_;
    std::optional<char> byte_after_return_;
    bool inside_line_ = false;
};

class StringReader final : public TextReader {
public:
    explicit StringReader(std::string text) : text_{std::move(text)} {}

private:
    std::optional<char> next_byte() override;

    std::string text_;
    std::size_t next_ = 0;
};

} // namespace zelvan
