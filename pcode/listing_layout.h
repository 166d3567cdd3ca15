// What the editor has to know of the compiler's listing to read it. The compiler writes by these and the editor reads
// by them, and neither links the other.
#pragma once

namespace zelvan::listing_layout {

// The banner, the title and an empty line. The first source line follows them.
inline constexpr int header_lines = 7;

// A caret of the listing carries a number below this, which is also how many messages the compiler has.
inline constexpr int error_count = 59;

} // namespace zelvan::listing_layout
