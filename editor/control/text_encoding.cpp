#include "editor/control/text_encoding.h"

#include <array>
#include <optional>

namespace zelvan::editor {
namespace {

constexpr TextEncoding latin1{QStringConverter::Latin1};
constexpr std::array unicode_encodings{
    TextEncoding{QStringConverter::Utf16LE, true},
    TextEncoding{QStringConverter::Utf16BE, true},
    TextEncoding{QStringConverter::Utf8, true},
    TextEncoding{QStringConverter::Utf8, false},
};

QByteArray to_bytes(const QString& text, TextEncoding encoding) {
    QStringEncoder encoder{encoding.characters};
    return encoder.encode(encoding.byte_order_mark ? QChar{QChar::ByteOrderMark} + text : text);
}

// Bytes are in an encoding when their text gives the very same bytes back.
std::optional<QString> to_text(const QByteArray& bytes, TextEncoding encoding) {
    const QByteArray mark = to_bytes({}, encoding);
    if (!bytes.startsWith(mark))
        return std::nullopt;
    QStringDecoder decoder{encoding.characters, QStringConverter::Flag::ConvertInitialBom};
    QString text = decoder.decode(QByteArrayView{bytes}.sliced(mark.size()));
    if (!text.isValidUtf16() || to_bytes(text, encoding) != bytes)
        return std::nullopt;
    return text;
}

DecodedText to_text(const QByteArray& bytes) {
    for (const TextEncoding& encoding : unicode_encodings) {
        if (const auto text = to_text(bytes, encoding))
            return {*text, encoding};
    }
    return {QString::fromLatin1(QByteArrayView{bytes}), latin1};
}

} // namespace

DecodedText decode_text(const QByteArray& bytes) {
    DecodedText decoded = to_text(bytes);
    decoded.text.replace("\r\n", "\n");
    return decoded;
}

EncodedText encode_text(const QString& text, TextEncoding wanted) {
    const QString lines = QString{text}.replace("\n", "\r\n");
    if (const QByteArray bytes = to_bytes(lines, wanted); to_text(bytes).text == lines)
        return {bytes, wanted};
    return {to_bytes(lines, {}), {}};
}

TextEncoding eight_bit(TextEncoding encoding) {
    return encoding == latin1 ? latin1 : TextEncoding{};
}

} // namespace zelvan::editor
