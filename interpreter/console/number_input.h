// Numbers as they are typed at the console. A faulty one halts the run.
#pragma once

#include "interpreter/machine/storage.h"
#include "pcode/text_reader.h"

namespace zelvan::interpreter {

/// [ + | - ] <digits> | <base> # <digits of that base>
void read_integer_value(TextReader& input, Cell& variable);
/// [ + | - ] <digits> [ . <digits> ] [ e [ + | - ] <digits> ]
void read_real_value(TextReader& input, Cell& variable);

} // namespace zelvan::interpreter
