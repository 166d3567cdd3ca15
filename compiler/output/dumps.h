// The two sections that end every listing.
#pragma once

#include "compiler/tables/code_table.h"
#include "compiler/tables/tables.h"
#include "pcode/text_writer.h"

namespace zelvan::compiler {

void dump_symbol_table(TextWriter& out, const Tables& tables);
void dump_pcode(TextWriter& out, const CodeTable& code);

} // namespace zelvan::compiler
