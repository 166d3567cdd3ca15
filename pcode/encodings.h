// Which encoding the bytes of a source file are in, as the editor opens it, and the same text in the bytes that the
// console programs read: they take a byte for a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvan {

enum class Characters { Utf8, Utf16LE, Utf16BE, Latin1, Count };

struct Encoding {
    Characters characters = Characters::Utf8;
    bool byte_order_mark = false;

    bool operator==(const Encoding&) const = default;
};

inline constexpr Encoding latin1{Characters::Latin1};

/// UTF-16 when a byte-order mark says so, else UTF-8 with or without one, else Latin-1: the first in which the bytes
/// are valid, which is when the text that they hold gives the very same bytes back.
Encoding encoding_of(std::string_view bytes);

/// How many of the bytes that begin a text in `encoding` are its byte-order mark.
std::size_t mark_size(Encoding encoding);

/// The nearest encoding that the console programs can read: one of bytes, with no mark.
Encoding eight_bit(Encoding encoding);

/// The text of `bytes`, which are valid in `encoding`, in eight_bit(encoding).
std::string in_eight_bits(std::string_view bytes, Encoding encoding);

} // namespace zelvan
