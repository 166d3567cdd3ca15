// The instructions that read and write, taking their operands from the stack.
#pragma once

#include "interpreter/machine/stack.h"
#include "pcode/text_reader.h"
#include "pcode/text_writer.h"

namespace zelvan::interpreter {

void read_value(TextReader& input, ValueKind kind, Cell& variable);
void skip_input_line(TextReader& input);

void write_string(TextWriter& output, Stack& stack, const Program& program, int first, bool has_width);
void write_value(TextWriter& output, Stack& stack, ValueKind kind);
void write_value_in_field(TextWriter& output, Stack& stack, ValueKind kind);
void write_fixed_point(TextWriter& output, Stack& stack);
void write_in_base(TextWriter& output, Stack& stack);

} // namespace zelvan::interpreter
