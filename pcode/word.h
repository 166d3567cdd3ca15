// The 16-bit integer that the language, the object file and the machine all count in, and how far values go.
#pragma once

#include <cstdint>

namespace zelvan {

using Word = std::int16_t;

inline constexpr int maxint = 32767;
inline constexpr int last_char = 127;
inline constexpr double largest_real = 1e38;
inline constexpr int max_exponent = 38; // of ten, in a real

/// The low 16 bits of a value.
constexpr Word to_word(int value) {
    return static_cast<Word>(value);
}

} // namespace zelvan
