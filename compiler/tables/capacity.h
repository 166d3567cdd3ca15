// How much each of the compiler's fixed tables holds, and the word by which it names itself when it is full.
#pragma once

#include "compiler/diagnostics.h"
#include "pcode/object_record.h"

#include <string_view>

namespace zelvan::compiler {

struct Capacity {
    std::string_view word;
    int limit;

    /// Ends the compile unless there is room for one more than `used`.
    void require_room(std::ptrdiff_t used) const {
        if (used >= limit)
            throw TableFull{word};
    }
};

namespace capacity {

inline constexpr Capacity identifiers{"identifier", limits::last_identifier + 1};
inline constexpr Capacity blocks{"blocks", limits::blocks};
inline constexpr Capacity strings{"strings", limits::strings};
inline constexpr Capacity arrays{"arrays", limits::arrays};
inline constexpr Capacity levels{"levels", limits::levels};
inline constexpr Capacity code{"code", limits::code};
inline constexpr Capacity channels{"channels", 20};
inline constexpr Capacity alternatives{"select", 20};
inline constexpr Capacity exports{"monprocs", 10};
inline constexpr Capacity reals{"reals", limits::reals - 1}; // the search needs the last entry
inline constexpr Capacity interrupts{"interrupts", 10};
inline constexpr Capacity enumerations{"enum type", 20};
inline constexpr Capacity case_labels{"case", 20};
inline constexpr Capacity unit_bodies{"monitors", 10};

/// Statements and operands inside one another. This table is the compiler's own stack.
inline constexpr Capacity nesting{"levels", 1000};

} // namespace capacity
} // namespace zelvan::compiler
