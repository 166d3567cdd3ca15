// Between the bytes of a text file and its text, without loss. In the text a line ends with "\n"; files are read with
// LF or CR LF and written with CR LF.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>

namespace zelvan::editor {

struct TextEncoding {
    QStringConverter::Encoding characters = QStringConverter::Utf8;
    bool byte_order_mark = false;

    bool operator==(const TextEncoding&) const = default;
};

struct DecodedText {
    QString text;
    TextEncoding encoding;
};

struct EncodedText {
    QByteArray bytes;
    TextEncoding encoding;
};

// UTF-16 when a byte-order mark says so, else UTF-8 when the bytes are valid as such, else Latin-1.
DecodedText decode_text(const QByteArray& bytes);

// In the encoding wanted, or in UTF-8 when the text would not be read back the same.
EncodedText encode_text(const QString& text, TextEncoding wanted);

// The nearest encoding that the console programs can read: one of bytes, with no mark.
TextEncoding eight_bit(TextEncoding encoding);

} // namespace zelvan::editor
