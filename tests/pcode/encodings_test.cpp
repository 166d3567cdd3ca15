/*
 * Checks which encoding is chosen for a text and how the text is converted to eight-bit
 * characters, by one table of bytes. The conversion gets the encoding that was found, not the
 * expected one, so a wrong choice can show in both results.
 */
#include "pcode/encodings.h"

#include <gtest/gtest.h>

namespace zelvan {
namespace {

using namespace std::string_literals;

TEST(Encodings, TakesTheFirstEncodingInWhichTheBytesAreValid) {
    constexpr Encoding utf8{};
    constexpr Encoding utf8_marked{Characters::Utf8, true};
    constexpr Encoding utf16le{Characters::Utf16LE, true};
    constexpr Encoding utf16be{Characters::Utf16BE, true};
    // Rows with zero bytes need the `s` suffix, since a plain literal would end at the first zero.
    // A recognised mark is missing from the converted text; bytes that fall back to Latin-1 come
    // out unchanged, mark included.
    const struct {
        std::string bytes;
        Encoding encoding;
        std::string eight_bits;
    } cases[] = {
        {"", utf8, ""},
        {"a\xC3\xB1\r\n\0"s, utf8, "a\xC3\xB1\r\n\0"s},
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", utf8, "\xEF\xBF\xBF\xF4\x8F\xBF\xBF"}, // the last code points there are
        {"\xEF\xBB\xBF\x61\xC3\xB1", utf8_marked, "a\xC3\xB1"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", utf8_marked, "\xEF\xBB\xBF"}, // a second mark is a character
        {"\xFF\xFE\x61\0\xF1\0\r\0\n\0"s, utf16le, "a\xC3\xB1\r\n"},
        {"\xFE\xFF\0a\x20\xAC"s, utf16be, "a\xE2\x82\xAC"},
        {"\xFF\xFE\x3D\xD8\x00\xDC\xFF\xFE"s, utf16le, "\xF0\x9F\x90\x80\xEF\xBB\xBF"}, // a pair, a second mark
        {"\xFF\xFE", utf16le, ""},
        // Not valid in any of them: Latin-1, which every byte is.
        {"a\xF1", latin1, "a\xF1"},
        {"\xFF\xFE\x61", latin1, "\xFF\xFE\x61"},
        {"\xFF\xFE\x00\xD8\x61\x00"s, latin1, "\xFF\xFE\x00\xD8\x61\x00"s},
        {"\xFE\xFF\xDC\x00"s, latin1, "\xFE\xFF\xDC\x00"s},
        {"\xC0\x80", latin1, "\xC0\x80"},
        {"\xE0\x9F\xBF", latin1, "\xE0\x9F\xBF"},
        {"\xED\xA0\x80\xED\xB0\x80", latin1, "\xED\xA0\x80\xED\xB0\x80"},
        {"\xF4\x90\x80\x80", latin1, "\xF4\x90\x80\x80"},
        {"cut \xC3", latin1, "cut \xC3"},
        {"\xEF\xBB\xBF\xF1", latin1, "\xEF\xBB\xBF\xF1"},
    };
    for (const auto& [bytes, encoding, eight_bits] : cases) {
        const Encoding found = encoding_of(bytes);
        EXPECT_EQ(found, encoding) << bytes;
        EXPECT_EQ(in_eight_bits(bytes, found), eight_bits) << bytes;
        // Converted text is either UTF-8 without a mark or Latin-1, so the table's five encodings
        // become two.
        EXPECT_EQ(eight_bit(found), found == latin1 ? latin1 : utf8);
    }
}

} // namespace
} // namespace zelvan
