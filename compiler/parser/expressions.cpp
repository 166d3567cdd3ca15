// Expressions. The code of each leaves one cell: a simple value, or the address of any other.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

constexpr SymbolSet relational_operators{Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, In};
constexpr SymbolSet adding_operators = signs + Or;
constexpr SymbolSet multiplying_operators{Times, Slash, Div, Mod, And};

Op comparison_for(Symbol relation) {
    switch (relation) {
    case Equal: return Op::releq;
    case NotEqual: return Op::relne;
    case Less: return Op::rellt;
    case LessEqual: return Op::relle;
    case Greater: return Op::relgt;
    default: return Op::relge;
    }
}

} // namespace

// <simple expression> [ <relational operator> <simple expression> ]
Item Parser::compile_expression(SymbolSet follow) {
    const Item left = compile_simple_expression(follow + relational_operators);
    if (!at(relational_operators))
        return left;
    const Symbol relation = take_symbol();
    const Item right = compile_simple_expression(follow);
    if (relation != In)
        emit_comparison(comparison_for(relation), left, right);
    else if (require_operands(left.is(TypeCode::Integer) && right.is(TypeCode::Bitset), left, right))
        code_.gen0(Op::btest);
    return {TypeCode::Boolean};
}

bool Parser::compile_expression_of(TypeCode type, SymbolSet follow) {
    return require(compile_expression(follow).is(type), Error::Type);
}

void Parser::emit_comparison(Op comparison, Item left, Item right) {
    if (!require(simple_types.contains(left.type), Error::Type))
        return;
    widen_to_match(left, right);
    require_operands(left == right, left, right);
    if (left.type == right.type)
        code_.gen_typed0(comparison, left.type);
}

// <signed term> { <adding operator> <term> }
Item Parser::compile_simple_expression(SymbolSet follow) {
    Item left = at(signs) ? compile_signed_term(follow + signs) : compile_term(follow + adding_operators);
    while (at(adding_operators)) {
        const Symbol symbol = take_symbol();
        left = emit_operator(symbol, left, compile_term(follow + adding_operators));
    }
    return left;
}

// ( + | - ) <term>
Item Parser::compile_signed_term(SymbolSet follow) {
    const Symbol sign = take_symbol();
    const Item term = compile_term(follow);
    if (require(numeric_types.contains(term.type) || term.failed(), Error::Type) && sign == Minus)
        code_.gen_typed0(Op::negat, term.type);
    return term;
}

// <factor> { <multiplying operator> <factor> }
Item Parser::compile_term(SymbolSet follow) {
    Item left = compile_factor(follow + multiplying_operators);
    while (at(multiplying_operators)) {
        const Symbol symbol = take_symbol();
        left = emit_operator(symbol, left, compile_factor(follow + multiplying_operators));
    }
    return left;
}

Item Parser::emit_operator(Symbol symbol, Item left, Item right) {
    switch (symbol) {
    case Plus: return emit_arithmetic(Op::addop, Op::iorop, left, right);
    case Minus: return emit_arithmetic(Op::subop, Op::subop, left, right);
    case Times: return emit_arithmetic(Op::mulop, Op::andop, left, right);
    case Div: return emit_typed_operator(Op::divop, TypeCode::Integer, left, right);
    case Mod: return emit_typed_operator(Op::modop, TypeCode::Integer, left, right);
    case And: return emit_typed_operator(Op::andop, TypeCode::Boolean, left, right);
    case Or: return emit_typed_operator(Op::iorop, TypeCode::Boolean, left, right);
    default: // "/" divides reals, whatever it is given
        widen(right, 0);
        widen(left, 1);
        return emit_typed_operator(Op::divop, TypeCode::Real, left, right);
    }
}

Item Parser::emit_arithmetic(Op on_numbers, Op on_bitsets, Item left, Item right) {
    const Item result{result_type(left, right)};
    if (!result.failed())
        code_.gen_typed0(result.is(TypeCode::Bitset) ? on_bitsets : on_numbers, result.type);
    return result;
}

Item Parser::emit_typed_operator(Op op, TypeCode operands, Item left, Item right) {
    if (!require_operands(left.is(operands) && right.is(operands), left, right))
        return {};
    code_.gen_typed0(op, operands);
    return {operands};
}

// Of "+", "-" and "*". Converts an integer that meets a real.
TypeCode Parser::result_type(Item left, Item right) {
    constexpr TypeSet operands = numeric_types + TypeCode::Bitset + TypeCode::NoType;
    if (!require(operands.contains(left.type) && operands.contains(right.type), Error::Type))
        return TypeCode::NoType;
    widen_to_match(left, right);
    return require_operands(left.type == right.type, left, right) ? left.type : TypeCode::NoType;
}

// Operands that do not fit are a type error, unless one of them has been reported already.
bool Parser::require_operands(bool fit, Item left, Item right) {
    require(fit || left.failed() || right.failed(), Error::Type);
    return fit;
}

// If the operand is an integer, makes it a real. It lies `depth` cells below the top of the stack.
void Parser::widen(Item& operand, int depth) {
    if (operand.is(TypeCode::Integer)) {
        code_.gen1(Op::float_, depth);
        operand.type = TypeCode::Real;
    }
}

void Parser::widen_to_match(Item& left, Item& right) {
    if (right.is(TypeCode::Real))
        widen(left, 1);
    else if (left.is(TypeCode::Real))
        widen(right, 0);
}

// <operand>; a second one without an operator before it is an error, but is still checked
Item Parser::compile_factor(SymbolSet follow) {
    const auto nested = nest();
    Item item;
    check_symbol(factor_start, follow, Error::UnexpectedSymbol);
    while (at(factor_start)) {
        item = compile_operand(follow);
        if (!at(follow))
            skip_to(follow + factor_start, Error::UnexpectedSymbol);
        else
            require(!at(factor_start), Error::UnexpectedSymbol);
    }
    return item;
}

// <literal> | <named operand> | not <factor> | ( <expression> ) | <set literal>
Item Parser::compile_operand(SymbolSet follow) {
    switch (cur_symbol()) {
    case IntLiteral: return compile_literal(TypeCode::Integer, scanner_.cur_int());
    case CharLiteral: return compile_literal(TypeCode::Char, scanner_.cur_int());
    case RealLiteral: return compile_literal(TypeCode::Real, literals_.enter_real(scanner_.cur_real()));
    case Identifier: return compile_named_operand(follow);
    case Not: return compile_negation(follow);
    case LeftParen: return compile_parenthesised(follow);
    default: return compile_set_literal(follow + RightBracket + Comma);
    }
}

Item Parser::compile_literal(TypeCode type, int value) {
    code_.gen_typed1(Op::ldcon, value, type);
    next_symbol();
    return {type};
}

// <constant> | <variable> | <function call>
Item Parser::compile_named_operand(SymbolSet follow) {
    const IdentIndex index = take_identifier();
    IdentEntry& entry = identifier(index);
    switch (entry.object) {
    case ObjectKind::Constant: code_.gen_typed1(Op::ldcon, entry.adr, entry.type); return item_of(entry);
    case ObjectKind::Variable:
    case ObjectKind::Address: return compile_variable_factor(follow, entry);
    case ObjectKind::Function:
        if (entry.lev == 0)
            return compile_standard_function(follow, entry);
        compile_call(index);
        return item_of(entry);
    default: mark_error(Error::Type); return {};
    }
}

// not <factor>
Item Parser::compile_negation(SymbolSet follow) {
    next_symbol();
    const Item operand = compile_factor(follow);
    if (operand.is(TypeCode::Boolean))
        code_.gen_typed0(Op::notop, TypeCode::Boolean);
    else
        require(operand.failed(), Error::Type);
    return operand;
}

// ( <expression> )
Item Parser::compile_parenthesised(SymbolSet follow) {
    next_symbol();
    const Item item = compile_expression(follow + RightParen);
    expect(RightParen, Error::RightParenExpected);
    return item;
}

// [ [ <expression> { , <expression> } ] ]
Item Parser::compile_set_literal(SymbolSet follow) {
    next_symbol();
    if (at(RightBracket)) {
        compile_literal(TypeCode::Integer, 0);
        return {TypeCode::Bitset};
    }

    bool all_integers = true;
    const auto compile_element = [&] {
        all_integers = compile_expression(follow).is(TypeCode::Integer) && all_integers;
        code_.gen0(Op::powr2);
    };
    compile_element();
    while (consume(Comma)) {
        compile_element();
        code_.gen_typed0(Op::iorop, TypeCode::Bitset);
    }
    require(all_integers, Error::SetLiteral);
    expect(RightBracket, Error::RightBracketExpected);
    return {TypeCode::Bitset};
}

} // namespace zelvan::compiler
