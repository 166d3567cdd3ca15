// The predeclared functions, each of which becomes one stfun.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum StandardFunction;

namespace {

/// Empty for a function that takes no argument.
TypeSet argument_types(StandardFunction function) {
    switch (function) {
    case Eof:
    case Eoln:
    case Clock: return {};
    case Odd:
    case Chr:
    case Random:
    case Bits: return TypeCode::Integer;
    case Ord:
    case Succ:
    case Pred: return ordinal_types;
    case Empty: return TypeCode::Condition;
    case Int: return TypeCode::Bitset;
    default: return numeric_types;
    }
}

void emit_standard_function(Parser& p, IdentEntry& function, Item argument);
void emit_range_guard(Parser& p, StandardFunction function, Item argument);

} // namespace

// [ ( <expression> ) ], after the name
Item compile_standard_function(Parser& p, SymbolSet follow, IdentEntry& function) {
    const TypeSet accepted = argument_types(static_cast<StandardFunction>(function.adr));
    if (accepted.empty()) {
        p.code.gen_typed1(Op::stfun, function.adr, function.type);
        return {function.type};
    }

    p.expect(Symbol::LeftParen, CompileError::LeftParenExpected);
    const Item argument = compile_expression(p, follow + Symbol::RightParen);
    if (accepted.contains(argument.type))
        emit_standard_function(p, function, argument);
    else
        p.require(argument.failed(), CompileError::Type);
    p.expect(Symbol::RightParen, CompileError::RightParenExpected);
    return {function.type, function.type == TypeCode::Enumeration ? argument.ref : 0};
}

namespace {

// A function whose result is of its argument's type keeps the latest one in its table entry.
void emit_standard_function(Parser& p, IdentEntry& function, Item argument) {
    auto number = static_cast<StandardFunction>(function.adr);
    if (number == Abs || number == Sqr) {
        function.type = argument.type;
        if (argument.is(TypeCode::Real))
            number = number == Abs ? AbsReal : SqrReal;
    } else if (number == Succ || number == Pred) {
        function.type = argument.type;
        emit_range_guard(p, number, argument);
    } else if (number >= Round && number <= Arctan) {
        widen(p, argument, 0);
    }
    p.code.gen_typed1(Op::stfun, static_cast<int>(number), function.type);
}

// The last value has no successor, and the first no predecessor.
void emit_range_guard(Parser& p, StandardFunction function, Item argument) {
    const TypeCode tag = argument.is(TypeCode::Enumeration) ? TypeCode::Integer : argument.type;
    if (function == Pred)
        return p.code.gen_typed1(Op::lobnd, (argument.is(TypeCode::Integer) ? -maxint : 0) + 1, tag);

    int last = maxint;
    if (argument.is(TypeCode::Boolean))
        last = 1;
    else if (argument.is(TypeCode::Char))
        last = last_char;
    else if (argument.is(TypeCode::Enumeration))
        last = p.tables.highest_ordinal(argument.ref);
    p.code.gen_typed1(Op::hibnd, last - 1, tag);
}

} // namespace

} // namespace zelvan::compiler
