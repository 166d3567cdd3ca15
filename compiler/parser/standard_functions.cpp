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

} // namespace

// [ ( <expression> ) ], after the name
Item Parser::compile_standard_function(SymbolSet follow, IdentEntry& function) {
    const TypeSet accepted = argument_types(static_cast<StandardFunction>(function.adr));
    if (accepted.empty()) {
        code_.gen_typed1(Op::stfun, function.adr, function.type);
        return {function.type};
    }

    expect(Symbol::LeftParen, Error::LeftParenExpected);
    const Item argument = compile_expression(*this, follow + Symbol::RightParen);
    if (accepted.contains(argument.type))
        emit_standard_function(function, argument);
    else
        require(argument.failed(), Error::Type);
    expect(Symbol::RightParen, Error::RightParenExpected);
    return {function.type, function.type == TypeCode::Enumeration ? argument.ref : 0};
}

// A function whose result is of its argument's type keeps the latest one in its table entry.
void Parser::emit_standard_function(IdentEntry& function, Item argument) {
    auto number = static_cast<StandardFunction>(function.adr);
    if (number == Abs || number == Sqr) {
        function.type = argument.type;
        if (argument.is(TypeCode::Real))
            number = number == Abs ? AbsReal : SqrReal;
    } else if (number == Succ || number == Pred) {
        function.type = argument.type;
        emit_range_guard(number, argument);
    } else if (number >= Round && number <= Arctan) {
        widen(*this, argument, 0);
    }
    code_.gen_typed1(Op::stfun, static_cast<int>(number), function.type);
}

// The last value has no successor, and the first no predecessor.
void Parser::emit_range_guard(StandardFunction function, Item argument) {
    const TypeCode tag = argument.is(TypeCode::Enumeration) ? TypeCode::Integer : argument.type;
    if (function == Pred)
        return code_.gen_typed1(Op::lobnd, (argument.is(TypeCode::Integer) ? -maxint : 0) + 1, tag);

    int last = maxint;
    if (argument.is(TypeCode::Boolean))
        last = 1;
    else if (argument.is(TypeCode::Char))
        last = last_char;
    else if (argument.is(TypeCode::Enumeration))
        last = tables_.highest_ordinal(argument.ref);
    code_.gen_typed1(Op::hibnd, last - 1, tag);
}

} // namespace zelvan::compiler
