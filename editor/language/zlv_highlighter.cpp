/*
 * Splits a line of source into coloured tokens, one for each call of Next(). The first character
 * of a token picks a method from a table, and that method moves run_ past the token and returns
 * its kind. A comment left open at the end of a line is remembered in range_, which overrides the
 * table, so that the next line goes on as a comment. Lines therefore have to be scanned in order,
 * or with the range of the line before restored first.
 */
#include "editor/language/zlv_highlighter.h"

#include "editor/language/keywords.h"

namespace zelvan::editor {
namespace {

constexpr bool is_digit(char16_t character) {
    return character >= u'0' && character <= u'9';
}

constexpr bool is_hex_digit(char16_t character) {
    return is_digit(character) || (character >= u'a' && character <= u'f') || (character >= u'A' && character <= u'F');
}

constexpr bool starts_identifier(char16_t character) {
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z') || character == u'_';
}

constexpr bool continues_identifier(char16_t character) {
    return starts_identifier(character) || is_digit(character);
}

constexpr bool is_line_break(char16_t character) {
    return character == u'\r' || character == u'\n';
}

// NUL is one too: a line ends where its text does.
constexpr bool is_space(char16_t character) {
    return character <= u' ' && !is_line_break(character);
}

constexpr auto two_character_symbols =
    std::to_array<QStringView>({u"(.", u".)", u"..", u":=", u"<=", u"<>", u">=", u"@@"});

// Identifiers, numbers and spaces fall to the default and get no attributes of their own.
THighlightAttributes attributes_of(TZLVTokenKind kind) {
    switch (kind) {
    case TZLVTokenKind::tokComment: return {green, FontStyle::Italic};
    case TZLVTokenKind::tokKey: return {navy, FontStyle::Bold};
    case TZLVTokenKind::tokString: return {purple};
    case TZLVTokenKind::tokSymbol:
    case TZLVTokenKind::tokUnknown: return {maroon};
    default: return {};
    }
}

} // namespace

constexpr std::array<TZLVHighlighter::Proc, TZLVHighlighter::ascii_count> TZLVHighlighter::MakeMethodTables() {
    std::array<Proc, ascii_count> table{};
    for (char16_t character = 0; character < ascii_count; ++character) {
        table[character] = is_space(character)            ? &TZLVHighlighter::SpaceProc
                           : is_line_break(character)     ? &TZLVHighlighter::LineBreakProc
                           : is_digit(character)          ? &TZLVHighlighter::NumberProc
                           : starts_identifier(character) ? &TZLVHighlighter::IdentProc
                                                          : &TZLVHighlighter::SymbolProc;
    }
    // These replace what the loop chose, so they have to come after it. Otherwise '(' and '{'
    // would be plain symbols and open no comment.
    table['#'] = &TZLVHighlighter::AsciiCharProc;
    table['$'] = &TZLVHighlighter::IntegerProc;
    table['\''] = &TZLVHighlighter::StringProc;
    table['('] = &TZLVHighlighter::RoundOpenProc;
    table['{'] = &TZLVHighlighter::BraceOpenProc;
    table['|'] = &TZLVHighlighter::UnknownProc;
    table['\x7F'] = &TZLVHighlighter::UnknownProc;
    return table;
}

// The same set that continues_identifier accepts, so a change to one concerns the other.
QStringView TZLVHighlighter::GetIdentChars() const {
    return u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
}

// range_ stays as it is, so a comment open from an earlier line goes on. The line is viewed and
// not copied, so its text has to outlive the scan.
void TZLVHighlighter::SetLine(QStringView line) {
    line_ = line;
    run_ = 0;
    Next();
}

void TZLVHighlighter::Next() {
    // At the end of the line the token is empty, and further calls stay there. Elsewhere the
    // chosen method has to take at least one character, or a loop over the tokens would not end.
    start_ = run_;
    kind_ = run_ == line_.size() ? TZLVTokenKind::tokNull : (this->*proc_for(line_[run_]))();
}

TokenInfo TZLVHighlighter::GetTokenInfo() const {
    return {static_cast<int>(start_), static_cast<int>(run_ - start_), attributes_of(kind_)};
}

TZLVHighlighter::Proc TZLVHighlighter::proc_for(QChar character) const {
    static constexpr auto table = MakeMethodTables();
    // Inside a comment the table is passed over, except for a line break at the start of a token.
    if (range_ != TRangeState::rsUnKnown && !is_line_break(character.unicode()))
        return range_ == TRangeState::rsAnsi ? &TZLVHighlighter::AnsiProc : &TZLVHighlighter::BorProc;
    return character.unicode() < ascii_count ? table[character.unicode()] : &TZLVHighlighter::UnknownProc;
}

TZLVTokenKind TZLVHighlighter::AnsiProc() {
    return take_comment(u"*)");
}

// #65
TZLVTokenKind TZLVHighlighter::AsciiCharProc() {
    ++run_;
    take_while(is_digit);
    return TZLVTokenKind::tokString;
}

TZLVTokenKind TZLVHighlighter::BorProc() {
    return take_comment(u"}");
}

TZLVTokenKind TZLVHighlighter::BraceOpenProc() {
    ++run_;
    // Set before the closer is sought, so that a comment without one on this line stays open into
    // the next.
    range_ = TRangeState::rsBor;
    return BorProc();
}

TZLVTokenKind TZLVHighlighter::IdentProc() {
    take_while(continues_identifier);
    return is_keyword(GetToken()) ? TZLVTokenKind::tokKey : TZLVTokenKind::tokIdentifier;
}

// $FF
TZLVTokenKind TZLVHighlighter::IntegerProc() {
    ++run_;
    take_while(is_hex_digit);
    return TZLVTokenKind::tokNumber;
}

TZLVTokenKind TZLVHighlighter::LineBreakProc() {
    if (!take(u"\r\n"))
        ++run_;
    return TZLVTokenKind::tokSpace;
}

// 3.14e5, but only the 1 of 1..10
TZLVTokenKind TZLVHighlighter::NumberProc() {
    // For 3.14e5 the rounds take "3.", "14e" and "5". In 1..10 the test for ".." comes before the
    // one for ".", which leaves the range symbol whole.
    do
        take_while(is_digit);
    while (!at(u"..") && (take(u".") || take(u"e") || take(u"E")));
    return TZLVTokenKind::tokNumber;
}

TZLVTokenKind TZLVHighlighter::RoundOpenProc() {
    // Both characters are taken before the closer is sought, so the star in "(*)" does not also
    // close the comment.
    if (!take(u"(*"))
        return SymbolProc();
    range_ = TRangeState::rsAnsi;
    return AnsiProc();
}

TZLVTokenKind TZLVHighlighter::SpaceProc() {
    take_while(is_space);
    return TZLVTokenKind::tokSpace;
}

// A doubled quote ends one token and starts the next, except right after the opening quote.
TZLVTokenKind TZLVHighlighter::StringProc() {
    ++run_;
    // 'it''s' gives the tokens 'it' and 's', while '''' is a single token, since the pair after
    // the opening quote is skipped.
    take(u"''");
    take_through(u"'");
    return TZLVTokenKind::tokString;
}

TZLVTokenKind TZLVHighlighter::SymbolProc() {
    // Pairs are tried before the single character, or ":=" would fall apart into two tokens.
    for (const QStringView symbol : two_character_symbols) {
        if (take(symbol))
            return TZLVTokenKind::tokSymbol;
    }
    ++run_;
    return TZLVTokenKind::tokSymbol;
}

TZLVTokenKind TZLVHighlighter::UnknownProc() {
    ++run_;
    return TZLVTokenKind::tokUnknown;
}

bool TZLVHighlighter::take(QStringView text) {
    if (!at(text))
        return false;
    run_ += text.size();
    return true;
}

void TZLVHighlighter::take_while(bool (*belongs)(char16_t)) {
    while (run_ < line_.size() && belongs(line_[run_].unicode()))
        ++run_;
}

// Takes the rest of the line when it has no closer.
bool TZLVHighlighter::take_through(QStringView closer) {
    const qsizetype found = line_.indexOf(closer, run_);
    run_ = found < 0 ? line_.size() : found + closer.size();
    return found >= 0;
}

TZLVTokenKind TZLVHighlighter::take_comment(QStringView closer) {
    // Only a closer ends the range; without one the whole rest of the line is comment.
    if (take_through(closer))
        range_ = TRangeState::rsUnKnown;
    return TZLVTokenKind::tokComment;
}

} // namespace zelvan::editor
