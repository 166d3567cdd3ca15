// Turns characters into symbols, one symbol ahead of the parser and one character ahead of itself.
#pragma once

#include "compiler/output/listing.h"
#include "compiler/source/source_reader.h"
#include "compiler/source/symbols.h"
#include "compiler/tables/literal_pool.h"

#include <optional>
#include <string>

namespace zelvan::compiler {

class Scanner {
public:
    Scanner(TextReader& source, Listing& listing, LiteralPool& literals)
        : reader_{source, listing}, listing_{listing}, literals_{literals} {}

    /// Always arrives at a symbol: what is wrong on the way is marked and passed.
    void next_symbol();

    Symbol cur_symbol() const { return cur_symbol_; }
    /// The last identifier or reserved word, in lower case.
    Name cur_ident() const { return cur_ident_; }
    /// The value of an integer, the code of a char, or where a string begins in the pool.
    int cur_int() const { return cur_int_; }
    float cur_real() const { return cur_real_; }
    int cur_length() const { return cur_length_; }
    /// The line on which the symbol two places before the current one ends. It stays where it is, so that the code
    /// table can follow it.
    const int& previous_line() const { return previous_line_; }

    /// Marks the error under the end of the current symbol.
    void mark_error(CompileError error) { listing_.mark_error(error, reader_.column()); }
    /// Marks the error, passes symbols up to one of `stop`, and underlines them.
    void skip_to(SymbolSet stop, CompileError error);

private:
    void next_char() { cur_char_ = reader_.next_char(); }
    bool consume(char character);
    std::string take_while(bool (*belongs)(char));

    /// Nothing where it passes something that is no symbol.
    std::optional<Symbol> scan();
    Symbol scan_word();
    Symbol scan_number();
    Symbol scan_integer(const std::string& digits);
    Symbol scan_real(const std::string& integer_digits, bool has_point);
    std::optional<int> scan_exponent();
    Symbol scan_string();
    std::optional<Symbol> scan_special();
    void skip_comment();

    SourceReader reader_;
    Listing& listing_;
    LiteralPool& literals_;

    char cur_char_ = ' ';
    Symbol cur_symbol_{};
    Name cur_ident_;
    int cur_int_ = 0;
    float cur_real_ = 0;
    int cur_length_ = 0;
    int symbol_line_ = 0;
    int previous_line_ = 0;
};

} // namespace zelvan::compiler
