/*
 * Turns bytes into text and back, and checks each save by reading it again. Reading finds the
 * encoding from the bytes, skips the mark and folds CR LF. Writing puts CR LF back, encodes,
 * decodes the result, and falls back to UTF-8 without a mark if the text comes back changed.
 */
#include "editor/control/text_encoding.h"

#include "pcode/encodings.h"
#include "pcode/rows.h"

#include <algorithm>
#include <array>

namespace zelvan::editor {
namespace {

struct CharactersRow {
    Characters key;
    QStringConverter::Encoding in_qt;
};

constexpr auto characters_in_qt = std::to_array<CharactersRow>({
    {Characters::Utf8, QStringConverter::Utf8},
    {Characters::Utf16LE, QStringConverter::Utf16LE},
    {Characters::Utf16BE, QStringConverter::Utf16BE},
    {Characters::Latin1, QStringConverter::Latin1},
});
// in_qt indexes the table by the value of the enum, so the rows must stand in its order.
static_assert(one_row_each_in_order<&CharactersRow::key>(characters_in_qt));

TextEncoding in_qt(Encoding encoding) {
    return {characters_in_qt[static_cast<std::size_t>(encoding.characters)].in_qt, encoding.byte_order_mark};
}

// Takes just the encodings in the table, which are the ones that in_qt gives.
Encoding of_qt(TextEncoding encoding) {
    const auto row = std::ranges::find(characters_in_qt, encoding.characters, &CharactersRow::in_qt);
    return {row->key, encoding.byte_order_mark};
}

QByteArray to_bytes(const QString& text, TextEncoding encoding) {
    QStringEncoder encoder{encoding.characters};
    return encoder.encode(encoding.byte_order_mark ? QChar{QChar::ByteOrderMark} + text : text);
}

DecodedText to_text(const QByteArray& bytes) {
    const Encoding found = encoding_of({bytes.data(), static_cast<std::size_t>(bytes.size())});
    const TextEncoding encoding = in_qt(found);
    if (found == latin1)
        return {QString::fromLatin1(QByteArrayView{bytes}), encoding};
    // A second mark is a character of the text.
    QStringDecoder decoder{encoding.characters, QStringConverter::Flag::ConvertInitialBom};
    return {decoder.decode(QByteArrayView{bytes}.sliced(static_cast<qsizetype>(mark_size(found)))), encoding};
}

} // namespace

DecodedText decode_text(const QByteArray& bytes) {
    DecodedText decoded = to_text(bytes);
    decoded.text.replace("\r\n", "\n");
    return decoded;
}

EncodedText encode_text(const QString& text, TextEncoding wanted) {
    const QString lines = QString{text}.replace("\n", "\r\n");
    // Wanted in Latin-1, "Ã±" becomes the bytes C3 B1, which are valid UTF-8 and read back as "ñ",
    // so it goes out in UTF-8 instead. to_text leaves line ends alone, so both sides of the
    // comparison have CR LF.
    if (const QByteArray bytes = to_bytes(lines, wanted); to_text(bytes).text == lines)
        return {bytes, wanted};
    return {to_bytes(lines, {}), {}};
}

TextEncoding eight_bit(TextEncoding encoding) {
    return in_qt(zelvan::eight_bit(of_qt(encoding)));
}

} // namespace zelvan::editor
