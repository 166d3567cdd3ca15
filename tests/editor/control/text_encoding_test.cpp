/*
 * Decodes bytes, passes them through a real editor and encodes them again, to show that opening
 * and saving a file keeps its contents. Line breaks are the exception: they are LF inside and CRLF
 * when written.
 */
#include "editor/control/syntax_edit.h"
#include "editor/control/text_encoding.h"
#include "tests/editor/support/printers.h"

namespace zelvan::editor {
namespace {

using namespace Qt::StringLiterals;

QByteArray opened_and_saved(const QByteArray& bytes) {
    const DecodedText decoded = decode_text(bytes);
    TSyntaxEdit editor;
    editor.load(decoded.text);
    return encode_text(editor.text(), decoded.encoding).bytes;
}

TEST(TextEncoding, ReadsEachEncodingAndWritesItBack) {
    // The "a" after BF and FE is written \x61, because a plain "a" would be read as one more hex
    // digit.
    for (const QByteArray& bytes : {"a\xC3\xB1\r\n"_ba, "\xEF\xBB\xBF\x61\xC3\xB1\r\n"_ba, "a\xF1\r\n"_ba,
                                    "\xFF\xFE\x61\0\xF1\0\r\0\n\0"_ba, "\xFE\xFF\0a\0\xF1\0\r\0\n"_ba}) {
        EXPECT_EQ(decode_text(bytes).text, "añ\n");
        EXPECT_EQ(opened_and_saved(bytes), bytes);
    }
}

TEST(TextEncoding, OpeningAndSavingChangesNoCharacter) {
    QByteArray every_byte;
    // The counter is an int, as an unsigned char could not pass UCHAR_MAX and end the loop. A lone
    // LF would be saved as CRLF, so it goes in as CRLF.
    for (int byte = 0; byte <= UCHAR_MAX; ++byte)
        every_byte += byte == '\n' ? "\r\n"_ba : QByteArray(1, static_cast<char>(byte));
    const QByteArray special_to_qt = "\u00A0\u2028\u2029\uFDD0\uFDD1\uFFFC\uFEFF\U0001F400\r\r\n  \t"_ba;

    for (const QByteArray& bytes : {every_byte, special_to_qt, "\xEF\xBB\xBF\xEF\xBB\xBF"_ba, "cut \xC3"_ba, ""_ba})
        EXPECT_EQ(opened_and_saved(bytes), bytes);
}

TEST(TextEncoding, ReadsLineFeedsAndWritesCrLf) {
    EXPECT_EQ(opened_and_saved("a\nb\r\nc"), "a\r\nb\r\nc"_ba);
}

TEST(TextEncoding, FallsBackOnUtf8WhenLatin1WouldLoseSomething) {
    const TextEncoding latin1{QStringConverter::Latin1};
    EXPECT_EQ(encode_text("ñ€", latin1).bytes, "ñ€"_ba);
    EXPECT_EQ(encode_text("Ã±", latin1).bytes, "Ã±"_ba); // in Latin-1 these are the bytes of a UTF-8 "ñ"
}

} // namespace
} // namespace zelvan::editor
