// The constants, types and routines that every program can use without declaring them.
#pragma once

#include "pcode/object_record.h"

#include <span>
#include <string_view>

namespace zelvan::compiler {

/// The adr of a predeclared procedure.
enum class StandardProcedure {
    Read = 1,
    Readln,
    Write,
    Writeln,
    Wait,
    Signal,
    Delay,
    Resume,
    Initial,
    Priority,
    Sleep
};

struct Predeclared {
    std::string_view name;
    ObjectKind object;
    TypeCode type;
    int adr;
};

/// In table order, from the search sentinel to the main program.
std::span<const Predeclared> predeclared_identifiers();

} // namespace zelvan::compiler
