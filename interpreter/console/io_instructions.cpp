/*
 * Fetches the operands of the read and write instructions from the stack, and leaves the parsing
 * and the layout to the readers and formatters. The operand pushed last comes off first, so a
 * width is popped before the value it applies to.
 */
#include "interpreter/console/io_instructions.h"

#include "interpreter/console/formats.h"
#include "interpreter/console/number_input.h"

namespace zelvan::interpreter {

void read_value(TextReader& input, ValueKind kind, Cell& variable) {
    // Tested before anything is taken, so the variable keeps its value when the input has ended.
    halt_if(input.at_end(), HaltCode::ReadPastEnd);
    if (kind == ValueKind::Real)
        read_real_value(input, variable);
    else if (kind == ValueKind::Char || kind == ValueKind::Boolean)
        variable = static_cast<unsigned char>(input.take());
    else
        read_integer_value(input, variable);
}

void skip_input_line(TextReader& input) {
    halt_if(input.at_end(), HaltCode::ReadPastEnd);
    input.skip_line();
}

void write_string(TextWriter& output, Stack& stack, const Program& program, int first, bool has_width) {
    // Without a width operand nothing may be popped for it, and 0 stands in.
    const int width = has_width ? stack.pop_integer() : 0;
    const std::string_view text = program.string(first, stack.pop_integer());
    output.print(padding(text, width), text);
}

void write_value(TextWriter& output, Stack& stack, ValueKind kind) {
    output.print(format_value(stack.pop(), kind));
}

void write_value_in_field(TextWriter& output, Stack& stack, ValueKind kind) {
    const int width = stack.pop_integer();
    output.print(format_value(stack.pop(), kind, width));
}

void write_fixed_point(TextWriter& output, Stack& stack) {
    // Popped in separate statements, because the order in which the arguments of one call are
    // evaluated is not fixed.
    const int decimals = stack.pop_integer();
    const int width = stack.pop_integer();
    output.print(format_fixed_point(stack.pop().real(), width, decimals));
}

void write_in_base(TextWriter& output, Stack& stack) {
    const int base = stack.pop_integer();
    output.print(format_in_base(stack.pop_integer(), base));
}

} // namespace zelvan::interpreter
