// How values look on the console and in the report.
#pragma once

#include "interpreter/machine/storage.h"
#include "pcode/opcode.h"

#include <optional>
#include <string>

namespace zelvan::interpreter {

/// A value in a field of `width`, or else in the field usual for its kind. Halts on a char that cannot be shown.
std::string format_value(Cell value, ValueKind kind, std::optional<int> width = std::nullopt);
std::string format_fixed_point(float value, int width, int decimals);
/// In octal for base 8, and in hexadecimal for any other.
std::string format_in_base(int value, int base);

} // namespace zelvan::interpreter
