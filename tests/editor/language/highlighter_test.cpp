/*
 * Compares whole texts with a compact notation, so that the kinds of tokens, their boundaries and
 * the state between lines are checked in one string. The tokens helper scans a text line by line
 * to make that string; the keyword cases ask is_keyword directly.
 */
#include "editor/language/keywords.h"
#include "editor/language/zlv_highlighter.h"
#include "tests/editor/support/printers.h"

#include <map>

namespace zelvan::editor {
namespace {

// Each token as the initial of its kind and its text, and "/" between lines: "k<end>y<;>".
QString tokens(const QString& text) {
    using enum TZLVTokenKind;
    // Looked up with at(), which throws for a kind that has no entry here.
    const std::map<TZLVTokenKind, QString> initials{{tokComment, "c"}, {tokIdentifier, "i"}, {tokKey, "k"},
                                                    {tokNumber, "n"},  {tokSpace, "_"},      {tokString, "s"},
                                                    {tokSymbol, "y"},  {tokUnknown, "?"}};
    QStringList result;
    // Each line gets a fresh scanner, so the range is all that passes from one line to the next.
    // It is set before SetLine, which already yields the first token.
    int range = TZLVHighlighter{}.GetRange();
    for (const QString& line : text.split(u'\n')) {
        TZLVHighlighter scanner;
        scanner.SetRange(range);
        result.append(QString{});
        for (scanner.SetLine(line); !scanner.EOL(); scanner.Next())
            result.back() += initials.at(scanner.GetTokenID()) + u'<' + scanner.GetToken().toString() + u'>';
        range = scanner.GetRange();
    }
    return result.join(u'/');
}

TEST(Highlighter, SplitsLinesIntoTokens) {
    // In the case with two line breaks, the comment that (*) opens runs through the empty line and
    // ends at *) in the third, where if is a keyword again.
    const std::vector<std::pair<QString, QString>> cases{
        {"End;end1 _end", "k<End>y<;>i<end1>_< >i<_end>"},
        {"1..10", "n<1>y<..>n<10>"},
        {"3.14e5 1.5E-3", "n<3.14e5>_< >n<1.5E>y<->n<3>"},
        {"$FFg 16#FF #65", "n<$FF>i<g>_< >n<16>s<#>i<FF>_< >s<#65>"},
        {":=<=<>>=@@(..)//", "y<:=>y<<=>y<<>>y<>=>y<@@>y<(.>y<.)>y</>y</>"},
        {"'it''s' '' '''' '{open", "s<'it'>s<'s'>_< >s<''>_< >s<''''>_< >s<'{open>"},
        {"\t |ñ~}", "_<\t >?<|>?<ñ>y<~>y<}>"},
        {"a(*b*)c{d}e", "i<a>c<(*b*)>i<c>c<{d}>i<e>"},
        {"(*) }\n\nif *)if", "c<(*) }>//c<if *)>k<if>"},
        {"{ *)\n}{\n", "c<{ *)>/c<}>c<{>/"},
        {QString::fromLatin1("a\0if", 4), QString::fromLatin1("i<a>_<\0>k<if>", 13)},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(tokens(text), expected);
}

TEST(Highlighter, TellsKeywordsFromWordsWithTheSameHash) {
    for (const QString word : {"if", "ELSE", "coend", "Var", "maxint", "xor", "synchronou", "Synchronous"})
        EXPECT_TRUE(is_keyword(word)) << word.toStdString();
    // fi and dne hold the letters of if and end in another order.
    for (const QString word : {"fi", "in", "dne", "end_", "endx", "synchron", "writeln", "zzzzzzzzzzzz"})
        EXPECT_FALSE(is_keyword(word)) << word.toStdString();
}

} // namespace
} // namespace zelvan::editor
