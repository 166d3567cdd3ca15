/*
 * Decides whether an identifier is a keyword by hashing it to a small bucket and comparing it with
 * the words there. The buckets are filled at compile time with the same KeyHash that is_keyword
 * uses for the lookup. Letter case drops out because the hash and the comparison both go through
 * letter_value.
 */
#include "editor/language/keywords.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zelvan::editor {
namespace {

using Word = std::u16string_view;

// The compiler reads only ten letters of a name, hence "synchronou".
constexpr auto keywords = std::to_array<Word>({
    u"accept",  u"address",   u"and",        u"array",       u"at",        u"begin",     u"bitset",    u"boolean",
    u"case",    u"channel",   u"char",       u"cobegin",     u"coend",     u"condition", u"const",     u"div",
    u"do",      u"else",      u"end",        u"entry",       u"export",    u"false",     u"for",       u"forever",
    u"forward", u"function",  u"guarded",    u"if",          u"integer",   u"maxint",    u"mod",       u"monitor",
    u"not",     u"null",      u"of",         u"offset",      u"or",        u"pri",       u"procedure", u"process",
    u"program", u"provides",  u"real",       u"record",      u"repeat",    u"replicate", u"requeue",   u"resource",
    u"select",  u"semaphore", u"synchronou", u"synchronous", u"terminate", u"then",      u"timeout",   u"to",
    u"true",    u"type",      u"until",      u"var",         u"when",      u"while",     u"xor",
});

constexpr std::size_t hash_count = 192;
// Words with the same letter sum share a bucket: "at" is 1 + 20 and "of" is 15 + 6, both 21.
constexpr std::size_t most_keywords_per_hash = 3;

// 1 to 26 for a letter of either case, and 0 for anything else.
constexpr std::size_t letter_value(char16_t character) {
    if (character >= u'a' && character <= u'z')
        return character - u'a' + 1;
    return character >= u'A' && character <= u'Z' ? character - u'A' + 1 : 0;
}

// The sum of the letters that the word starts with.
constexpr std::size_t KeyHash(Word word) {
    std::size_t hash = 0;
    for (std::size_t index = 0; index < word.size() && letter_value(word[index]) != 0; ++index)
        hash += letter_value(word[index]);
    return hash;
}

// Characters that are not letters all count as 0, which matches nothing in a keyword, since those
// consist of letters alone.
bool KeyComp(Word word, Word keyword) {
    return std::ranges::equal(word, keyword, {}, letter_value, letter_value);
}

// A keyword that does not fit stops the compile of this file.
constexpr auto keywords_by_hash = [] {
    std::array<std::array<Word, most_keywords_per_hash>, hash_count> table{};
    std::array<std::size_t, hash_count> used{};
    for (const Word keyword : keywords) {
        const std::size_t hash = KeyHash(keyword);
        // Both at() calls check their index, and an exception during constant evaluation is a
        // compile error.
        table.at(hash).at(used.at(hash)++) = keyword;
    }
    return table;
}();

} // namespace

bool is_keyword(QStringView word) {
    const Word letters{word.utf16(), static_cast<std::size_t>(word.size())};
    const std::size_t hash = KeyHash(letters);
    // A long identifier can sum past the table, as eight z's do with 208, and [] does not check.
    // "END1" lands in the bucket of "end", 5 + 14 + 4 = 23, but differs in length.
    return hash < hash_count &&
           std::ranges::any_of(keywords_by_hash[hash], [&](Word keyword) { return KeyComp(letters, keyword); });
}

} // namespace zelvan::editor
