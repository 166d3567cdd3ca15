// The 16-bit integer that the language, the object file and the machine all count in.
#pragma once

#include <cstdint>

namespace zelvan {

using Word = std::int16_t;

inline constexpr int maxint = 32767;

/// The low 16 bits of a value.
constexpr Word to_word(int value) {
    return static_cast<Word>(value);
}

} // namespace zelvan
