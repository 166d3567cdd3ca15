/*
 * Builds the view of one current character from single bytes: a position is read only when none is
 * held, and advancing drops it, so the next question reads on.
 */
#include "pcode/text_reader.h"

#include <utility>

namespace zelvan {

void TextReader::advance() {
    // Passing an implied line end makes this false, so the next position is End.
    inside_line_ = look().kind == Kind::Character;
    position_.reset();
}

char TextReader::take() {
    const char character = current();
    advance();
    return character;
}

std::string TextReader::take_line(std::size_t longest) {
    std::string text;
    for (; !at_line_end(); advance())
        if (text.size() < longest)
            text += current();
    advance();
    return text;
}

void TextReader::take_run(std::string& text, std::size_t limit, char stop) {
    while (text.size() < limit) {
        // A position or byte that was already read precedes the unread ones, so moving a run past
        // it would put characters out of order.
        if (!position_ && !byte_after_return_ && take_plain_bytes(text, limit, stop) > 0)
            inside_line_ = true;
        if (text.size() == limit || at_line_end() || current() == stop)
            return;
        text += take();
    }
}

const TextReader::Position& TextReader::look() {
    if (!position_)
        position_ = read_position();
    return *position_;
}

TextReader::Position TextReader::read_position() {
    std::optional<char> byte = byte_after_return_ ? std::exchange(byte_after_return_, std::nullopt) : next_byte();
    if (byte == '\r') {
        // A CR without an LF stays an ordinary character, and the byte read after it is kept for
        // the next position.
        byte_after_return_ = next_byte();
        if (byte_after_return_ == '\n')
            byte = std::exchange(byte_after_return_, std::nullopt);
    }
    if (!byte)
        return {inside_line_ ? Kind::ImpliedLineEnd : Kind::End};
    if (byte == '\n')
        return {Kind::LineEnd};
    return {Kind::Character, *byte};
}

std::optional<char> StringReader::next_byte() {
    if (next_ == text_.size())
        return std::nullopt;
    return text_[next_++];
}

} // namespace zelvan
