// Hands the scanner one character at a time, and lists each line when its first character is asked for.
#pragma once

#include "compiler/output/listing.h"
#include "pcode/text_reader.h"

#include <string>

namespace zelvan::compiler {

class SourceReader {
public:
    SourceReader(TextReader& source, Listing& listing) : source_{source}, listing_{listing} {}

    /// A line end arrives as a blank, a TAB as one to three. Throws InputFailure where there is no next character.
    char next_char() {
        if (column_ == length_)
            read_line();
        return line_buffer_[static_cast<std::size_t>(column_++)];
    }

    int line_number() const { return line_number_; }
    /// Of the character delivered last, counted from 1.
    int column() const { return column_; }

private:
    void read_line();
    void expand_tab();

    TextReader& source_;
    Listing& listing_;
    std::string line_buffer_;
    int line_number_ = 0;
    int column_ = 0;
    int length_ = 0; // of the line once it is whole; every character is compared with it
};

} // namespace zelvan::compiler
