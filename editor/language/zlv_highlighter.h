// The scanner that colours Zelvan. It is more lenient than the compiler's, since most text it sees is half written.
#pragma once

#include "editor/control/syntax_highlighter.h"

#include <array>

namespace zelvan::editor {

enum class TZLVTokenKind {
    tokAsm = 257,
    tokComment,
    tokIdentifier,
    tokKey,
    tokNull, // the end of the line
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
    tokUnknown,
};

// The state carried from one line to the next, which GetRange and SetRange pass as an int.
enum class TRangeState {
    rsAnsi = 1,    // inside (* *)
    rsBor = 4,     // inside { }
    rsUnKnown = 7, // ordinary text
};

// For each line, the range is set first, then SetLine reads the first token, and Next reads the
// others until EOL. GetRange then gives the state in which the following line has to start.
class TZLVHighlighter final : public TSyntaxHighlighter {
public:
    QStringView GetIdentChars() const override;

    int GetRange() const override { return static_cast<int>(range_); }
    // Has to come before SetLine, because the range decides how the first token is read.
    void SetRange(int range) override { range_ = static_cast<TRangeState>(range); }
    void ReSetRange() override { range_ = TRangeState::rsUnKnown; }

    void SetLine(QStringView line) override;
    void Next() override;
    bool EOL() const override { return kind_ == TZLVTokenKind::tokNull; }
    TokenInfo GetTokenInfo() const override;

    TZLVTokenKind GetTokenID() const { return kind_; }
    // A view into the line, valid as long as its text. IdentProc calls it while kind_ still
    // belongs to the previous token, so it rests on the two positions alone.
    QStringView GetToken() const { return line_.sliced(start_, run_ - start_); }

private:
    // Each takes the token that starts at the run position.
    using Proc = TZLVTokenKind (TZLVHighlighter::*)();
    TZLVTokenKind AnsiProc();
    TZLVTokenKind AsciiCharProc();
    TZLVTokenKind BorProc();
    TZLVTokenKind BraceOpenProc();
    TZLVTokenKind IdentProc();
    TZLVTokenKind IntegerProc();
    TZLVTokenKind LineBreakProc();
    TZLVTokenKind NumberProc();
    TZLVTokenKind RoundOpenProc();
    TZLVTokenKind SpaceProc();
    TZLVTokenKind StringProc();
    TZLVTokenKind SymbolProc();
    TZLVTokenKind UnknownProc();

    static constexpr std::size_t ascii_count = 128;
    static constexpr std::array<Proc, ascii_count> MakeMethodTables();
    Proc proc_for(QChar character) const;

    // run_ may equal the length of the line; the rest is then empty and no symbol matches.
    bool at(QStringView text) const { return line_.sliced(run_).startsWith(text); }
    bool take(QStringView text);
    void take_while(bool (*belongs)(char16_t));
    bool take_through(QStringView closer);
    TZLVTokenKind take_comment(QStringView closer);

    QStringView line_;
    // 0 <= start_ <= run_ <= line_.size(), and the current token lies between the two.
    qsizetype start_ = 0;
    qsizetype run_ = 0;
    TZLVTokenKind kind_ = TZLVTokenKind::tokNull;
    TRangeState range_ = TRangeState::rsUnKnown;
};

} // namespace zelvan::editor
