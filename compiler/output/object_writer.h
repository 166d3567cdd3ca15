// Turns the compiler's typed operations into the operation codes of the object file.
#pragma once

#include "compiler/tables/code_table.h"
#include "pcode/object_record.h"
#include "pcode/text_writer.h"

namespace zelvan::compiler {

/// Fills the record's code. Each call of priority, which the machine ignores, earns a warning in the log.
void translate_code(const CodeTable& code, ObjRecord& record, TextWriter& log);

} // namespace zelvan::compiler
