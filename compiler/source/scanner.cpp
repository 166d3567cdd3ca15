/*
 * Splits the character stream into symbols. next_symbol calls scan until it yields one, and scan
 * chooses by the first character among words, numbers, strings and special symbols. Between calls
 * cur_char_ holds the first character not yet used, so each routine must leave it just past what
 * it took. It starts as a blank, which makes the first call read the source. A symbol's details
 * are left in the cur_ fields, and a malformed literal still yields a literal symbol after its
 * error is marked.
 */
#include "compiler/source/scanner.h"

#include "compiler/source/real_value.h"
#include "pcode/numerals.h"

#include <algorithm>
#include <span>
#include <utility>

namespace zelvan::compiler {
namespace {

using enum Symbol;

struct Keyword {
    std::string_view word;
    Symbol symbol;
};

// clang-format off
constexpr auto keywords = std::to_array<Keyword>({
    {"accept", Accept},       {"address", Address},     {"and", And},             {"array", Array},
    {"at", At},               {"begin", Begin},         {"case", Case},           {"channel", Channel},
    {"cobegin", Begin},       {"coend", End},           {"const", Const},         {"div", Div},
    {"do", Do},               {"else", Else},           {"end", End},             {"entry", Entry},
    {"export", Export},       {"for", For},             {"forever", Forever},     {"forward", Forward},
    {"function", Function},   {"guarded", Guarded},     {"if", If},               {"in", In},
    {"mod", Mod},             {"monitor", Monitor},     {"not", Not},             {"null", Null},
    {"of", Of},               {"offset", Offset},       {"or", Or},               {"pri", Pri},
    {"procedure", Procedure}, {"process", Process},     {"program", Program},     {"provides", Provides},
    {"record", Record},       {"repeat", Repeat},       {"replicate", Replicate}, {"requeue", Requeue},
    {"resource", Resource},   {"select", Select},       {"terminate", Terminate}, {"then", Then},
    {"timeout", Timeout},     {"to", To},               {"type", Type},           {"until", Until},
    {"var", Var},             {"when", When},           {"while", While},
});
// clang-format on
static_assert(std::ranges::is_sorted(keywords, {}, &Keyword::word));
// A word is looked up by as much of it as a name keeps, which is more than any reserved word has.
static_assert(std::ranges::all_of(keywords, [](const Keyword& keyword) { return keyword.word.size() < Name::length; }));

// The reserved words that begin with each letter: a handful at most.
constexpr auto keywords_by_letter = [] {
    std::array<std::span<const Keyword>, 'z' - 'a' + 1> by_letter{};
    std::size_t first = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // Relies on the table being sorted, so that the words of a letter lie side by side. The
        // five words in "a" fill 0 to 4, so "b" gets one word from 5 and "c" five from 6; a letter
        // without words gets an empty span.
        std::size_t last = first;
        while (last < keywords.size() && keywords.at(last).word.front() == letter)
            ++last;
        by_letter.at(static_cast<std::size_t>(letter - 'a')) = std::span{keywords}.subspan(first, last - first);
        first = last;
    }
    return by_letter;
}();

// Takes a word in lower case that begins with a letter.
Symbol reserved_or_identifier(std::string_view word) {
    for (const auto& [reserved, symbol] : keywords_by_letter[static_cast<std::size_t>(word.front() - 'a')])
        if (reserved == word)
            return symbol;
    return Identifier;
}

// Characters that can begin something longer, such as ':' or '(', must stay out of this table,
// because scan_special consults it first.
constexpr auto special_symbols = std::to_array<std::pair<char, Symbol>>({
    {'!', Send},
    {'%', Percent},
    {')', RightParen},
    {'*', Times},
    {'+', Plus},
    {',', Comma},
    {'-', Minus},
    {'/', Slash},
    {';', Semicolon},
    {'?', Receive},
    {'[', LeftBracket},
    {']', RightBracket},
    {'}', RightBrace},
});

// None of them begins a longer symbol, so each is known by its character alone.
constexpr auto single_character_symbols = [] {
    std::array<std::optional<Symbol>, 256> by_character{};
    for (const auto& [character, symbol] : special_symbols)
        by_character.at(static_cast<unsigned char>(character)) = symbol;
    return by_character;
}();

constexpr char quote = '\'';

} // namespace

void Scanner::next_symbol() {
    // Runs before scanning, while the lookahead is still on the line where the outgoing symbol
    // ended: a line end arrives as a blank, so the lookahead does not slip to the next line. Two
    // calls later that line number reaches previous_line_.
    previous_line_ = std::exchange(symbol_line_, reader_.line_number());
    std::optional<Symbol> symbol;
    while (!symbol)
        symbol = scan();
    cur_symbol_ = *symbol;
}

void Scanner::skip_to(SymbolSet stop, CompileError error) {
    mark_error(error);
    listing_.begin_skip();
    // Passes nothing if the current symbol is already in the set. If no such symbol follows, the
    // reader's InputFailure ends the loop.
    while (!stop.contains(cur_symbol_))
        next_symbol();
    listing_.mark_skipped(reader_.column());
}

bool Scanner::consume(char character) {
    if (cur_char_ != character)
        return false;
    next_char();
    return true;
}

std::string Scanner::take_while(bool (*belongs)(char)) {
    std::string text;
    for (; belongs(cur_char_); next_char())
        text += cur_char_;
    return text;
}

std::optional<Symbol> Scanner::scan() {
    while (cur_char_ == ' ')
        next_char();
    if (is_letter(cur_char_))
        return scan_word();
    if (is_digit(cur_char_))
        return scan_number();
    if (cur_char_ == quote)
        return scan_string();
    return scan_special();
}

// Only the first characters of a name count, and no reserved word has as many.
Symbol Scanner::scan_word() {
    std::array<char, Name::length> kept; // padded with blanks, as a name is
    kept.fill(' ');
    std::size_t length = 0;
    // Characters beyond the kept length are still read, or the rest of a long name would be taken
    // for another symbol.
    for (; is_letter_or_digit(cur_char_); next_char())
        if (length < kept.size())
            kept[length++] = to_lower(cur_char_);
    cur_ident_ = Name{std::string_view{kept.data(), kept.size()}};
    // The lookup gets the word without its padding, since the reserved words are stored without
    // blanks.
    return reserved_or_identifier({kept.data(), length});
}

Symbol Scanner::scan_number() {
    const std::string digits = take_while(is_digit);
    const bool has_point = consume('.');
    // For "1..9" this yields the integer 1 and leaves ':' as the lookahead, from which the next
    // scan makes a Colon. The reader itself is not moved back, and its next character is the 9.
    if (has_point && cur_char_ == '.') {
        // Both dots of "1..9" are read by now. A colon is the same symbol, and fits the one character of lookahead.
        cur_char_ = ':';
        return scan_integer(digits);
    }
    return has_point || to_lower(cur_char_) == 'e' ? scan_real(digits, has_point) : scan_integer(digits);
}

// <digits> [ # <digits of that base> ]
Symbol Scanner::scan_integer(const std::string& digits) {
    std::optional<Word> value = decimal_value(digits);
    if (digits.size() > max_digits)
        value.reset();
    if (consume('#')) {
        // In "16#FF" the first F is taken here and the second by take_while, so based_value gets
        // 16 and "FF".
        const std::string first(1, cur_char_); // counts as a digit, whatever it is
        next_char();
        value = based_value(value.value_or(0), first + take_while(is_letter_or_digit));
    }
    if (!value)
        mark_error(CompileError::Number);
    // A rejected number counts as 0 and is still an IntLiteral, so the parser sees the symbol it
    // would expect.
    cur_int_ = value.value_or(0);
    return IntLiteral;
}

// <digits> [ . <digits> ] [ <exponent> ]
Symbol Scanner::scan_real(const std::string& integer_digits, bool has_point) {
    const std::string fraction = take_while(is_digit);
    const std::optional<int> exponent = scan_exponent();
    RealValue literal{integer_digits};
    literal.add_fraction(fraction);
    // A point needs a digit after it, so "1." is marked. The order of the tests matters: the
    // exponent may be read only once it is known to be there, and scale is then the last test.
    if ((has_point && fraction.empty()) || !exponent || !literal.scale(*exponent))
        mark_error(CompileError::Number);
    cur_int_ = 0;
    cur_real_ = literal.value();
    return RealLiteral;
}

// [ e [ + | - ] <digits> ]
std::optional<int> Scanner::scan_exponent() {
    if (!consume('e') && !consume('E'))
        return 0;
    // At most one sign is taken: after a '+' the test for '-' is not made.
    const bool negative = !consume('+') && consume('-');
    const std::optional<Word> magnitude = decimal_value(take_while(is_digit));
    if (!magnitude)
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

Symbol Scanner::scan_string() {
    int length = 0;
    char last = 0;
    // A quote ends the literal unless another follows it; of such a pair, consume takes the first
    // and the body stages the second. So 'it''s' gives the four characters it's, and '''' gives a
    // single quote.
    for (next_char(); !consume(quote) || cur_char_ == quote; next_char()) {
        literals_.stage_character(length++, cur_char_);
        last = cur_char_;
        // Column 1 means that the character just staged already belongs to the next line. It stays
        // in cur_char_ and is scanned afresh, while the length of 0 leads to the error below.
        if (reader_.column() == 1) { // it was not closed on its line
            length = 0;
            break;
        }
    }
    // Only two or more characters make a string. Otherwise keep_string is not called, and the next
    // literal overwrites what was staged.
    if (length > 1) {
        cur_int_ = literals_.keep_string(length);
        cur_length_ = length;
        return StringLiteral;
    }
    if (length == 0)
        mark_error(CompileError::StringExpected);
    // Converted through unsigned char so that a code above 127 does not turn negative.
    cur_int_ = length == 0 ? 0 : static_cast<unsigned char>(last);
    return CharLiteral;
}

std::optional<Symbol> Scanner::scan_special() {
    if (const std::optional<Symbol> single = single_character_symbols[static_cast<unsigned char>(cur_char_)]) {
        next_char();
        return single;
    }
    if (consume(':'))
        return consume('=') ? Becomes : Colon;
    if (consume('<'))
        return consume('=') ? LessEqual : consume('>') ? NotEqual : Less;
    if (consume('>'))
        return consume('=') ? GreaterEqual : Greater;
    if (consume('='))
        return consume('>') ? Arrow : Equal;
    if (consume('.'))
        return consume('.') ? Colon : Period;

    const bool after_paren = consume('(');
    if (consume('{') || (after_paren && consume('*'))) {
        skip_comment();
        return std::nullopt;
    }
    if (after_paren)
        return LeftParen;

    // Marked before moving on, while the reader's column is still that of the offending character.
    // The empty result makes next_symbol scan again.
    mark_error(CompileError::IllegalCharacter);
    next_char();
    return std::nullopt;
}

// Either closer ends a comment, whichever opener began it.
void Scanner::skip_comment() {
    while (!consume('}')) {
        // A '*' is consumed by itself, so in "**)" the second one is still there to pair with the
        // parenthesis.
        if (!consume('*'))
            next_char();
        else if (consume(')'))
            return;
    }
}

} // namespace zelvan::compiler
