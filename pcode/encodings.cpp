#include "pcode/encodings.h"

#include "pcode/rows.h"

#include <array>
#include <optional>

namespace zelvan {
namespace {

using namespace std::string_view_literals;

constexpr char32_t last_code_point = 0x10FFFF;
constexpr char32_t first_surrogate = 0xD800;
constexpr char32_t first_low_surrogate = 0xDC00;
constexpr char32_t after_surrogates = 0xE000;
constexpr char32_t first_supplementary = 0x10000;
constexpr int bits_per_trail = 6;
constexpr int bits_per_unit = 10; // of a code point above the first plane, in each surrogate
constexpr unsigned byte_bits = 8;
constexpr unsigned trail_tag = 0x80;
constexpr unsigned trail_payload = 0x3F;

struct Utf8Form {
    unsigned char lead_tag;  // the bits that mark the lead byte of a sequence of this length
    unsigned char lead_mask; // those bits
    char32_t least;          // the lowest code point that needs this length, so that nothing is spelt out at length
};

// By the number of bytes of a sequence, from one to four.
constexpr auto utf8_forms = std::to_array<Utf8Form>({
    {0x00, 0x80, 0x0},
    {0xC0, 0xE0, 0x80},
    {0xE0, 0xF0, 0x800},
    {0xF0, 0xF8, 0x10000},
});

// The mark that opens a text in each encoding; Latin-1 has none.
constexpr auto byte_order_marks = std::to_array<TextRow<Characters>>({
    {Characters::Utf8, "\xEF\xBB\xBF"sv},
    {Characters::Utf16LE, "\xFF\xFE"sv},
    {Characters::Utf16BE, "\xFE\xFF"sv},
    {Characters::Latin1, ""sv},
});
static_assert(one_row_each_in_order(byte_order_marks), "one mark for each encoding, in the order of Characters");

std::string_view mark_of(Characters characters) {
    return byte_order_marks[static_cast<std::size_t>(characters)].text;
}

// In the order in which they are tried.
constexpr auto unicode_encodings = std::to_array<Encoding>({
    {Characters::Utf16LE, true},
    {Characters::Utf16BE, true},
    {Characters::Utf8, true},
    {Characters::Utf8, false},
});

bool is_surrogate(char32_t code) {
    return code >= first_surrogate && code < after_surrogates;
}

struct Decoded {
    char32_t code;
    std::size_t size; // in bytes
};

// The code point whose UTF-8 sequence begins at `at`, if a valid one does.
std::optional<Decoded> utf8_at(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    for (std::size_t size = 1; size <= utf8_forms.size(); ++size) {
        const Utf8Form& form = utf8_forms[size - 1];
        if ((lead & form.lead_mask) != form.lead_tag)
            continue;
        if (bytes.size() - at < size)
            return std::nullopt;
        char32_t code = lead & static_cast<unsigned char>(~form.lead_mask);
        for (std::size_t trail = 1; trail < size; ++trail) {
            const auto byte = static_cast<unsigned char>(bytes[at + trail]);
            if ((byte & ~trail_payload) != trail_tag)
                return std::nullopt;
            code = code << bits_per_trail | (byte & trail_payload);
        }
        if (code < form.least || code > last_code_point || is_surrogate(code))
            return std::nullopt;
        return Decoded{code, size};
    }
    return std::nullopt;
}

void append_utf8(std::string& text, char32_t code) {
    std::size_t size = utf8_forms.size();
    while (size > 1 && code < utf8_forms[size - 1].least)
        --size;
    const Utf8Form& form = utf8_forms[size - 1];
    const auto shift = static_cast<int>(size - 1) * bits_per_trail;
    text += static_cast<char>(form.lead_tag | code >> shift);
    for (int trail = shift - bits_per_trail; trail >= 0; trail -= bits_per_trail)
        text += static_cast<char>(trail_tag | (code >> trail & trail_payload));
}

char32_t utf16_unit(std::string_view bytes, std::size_t at, Characters order) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return order == Characters::Utf16LE ? second << byte_bits | first : first << byte_bits | second;
}

// The code point whose UTF-16 units begin at `at`: one unit, or a high surrogate and a low one.
std::optional<Decoded> utf16_at(std::string_view bytes, std::size_t at, Characters order) {
    constexpr std::size_t unit = 2;
    if (bytes.size() - at < unit)
        return std::nullopt;
    const char32_t high = utf16_unit(bytes, at, order);
    if (!is_surrogate(high))
        return Decoded{high, unit};
    if (high >= first_low_surrogate || bytes.size() - at < 2 * unit)
        return std::nullopt;
    const char32_t low = utf16_unit(bytes, at + unit, order);
    if (low < first_low_surrogate || low >= after_surrogates)
        return std::nullopt;
    return Decoded{first_supplementary + ((high - first_surrogate) << bits_per_unit | (low - first_low_surrogate)),
                   2 * unit};
}

std::optional<Decoded> code_at(std::string_view bytes, std::size_t at, Characters characters) {
    return characters == Characters::Utf8 ? utf8_at(bytes, at) : utf16_at(bytes, at, characters);
}

// Calls `take` with each code point of the text after the mark, and is false if some part of it is not valid.
template <typename Take>
bool each_code(std::string_view bytes, Encoding encoding, Take take) {
    const std::string_view mark = mark_of(encoding.characters);
    if (encoding.byte_order_mark && !bytes.starts_with(mark))
        return false;
    for (std::size_t at = mark_size(encoding); at < bytes.size();) {
        const auto decoded = code_at(bytes, at, encoding.characters);
        if (!decoded)
            return false;
        take(decoded->code);
        at += decoded->size;
    }
    return true;
}

} // namespace

Encoding encoding_of(std::string_view bytes) {
    for (const Encoding& encoding : unicode_encodings)
        if (each_code(bytes, encoding, [](char32_t) {}))
            return encoding;
    return latin1;
}

std::size_t mark_size(Encoding encoding) {
    return encoding.byte_order_mark ? mark_of(encoding.characters).size() : 0;
}

Encoding eight_bit(Encoding encoding) {
    return encoding == latin1 ? latin1 : Encoding{};
}

std::string in_eight_bits(std::string_view bytes, Encoding encoding) {
    if (encoding == latin1 || encoding == Encoding{})
        return std::string{bytes};
    std::string text;
    text.reserve(bytes.size());
    each_code(bytes, encoding, [&text](char32_t code) { append_utf8(text, code); });
    return text;
}

} // namespace zelvan
