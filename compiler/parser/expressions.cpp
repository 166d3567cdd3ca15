// Expressions. The code of each leaves one cell: a simple value, or the address of any other.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;

namespace {

constexpr SymbolSet relational_operators{Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, In};
// The signs serve twice: before the first term as a sign, and between terms as operators.
constexpr SymbolSet adding_operators = signs + Or;
constexpr SymbolSet multiplying_operators{Times, Slash, Div, Mod, And};

// Must not be given In, which has no instruction here and would come out as relge.
// compile_expression deals with it separately.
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

void emit_comparison(Parser& p, Op comparison, Item left, Item right);
Item compile_simple_expression(Parser& p, SymbolSet follow);
Item compile_signed_term(Parser& p, SymbolSet follow);
Item compile_term(Parser& p, SymbolSet follow);
Item emit_operator(Parser& p, Symbol symbol, Item left, Item right);
Item emit_arithmetic(Parser& p, Op on_numbers, Op on_bitsets, Item left, Item right);
Item emit_typed_operator(Parser& p, Op op, TypeCode operands, Item left, Item right);
TypeCode result_type(Parser& p, Item left, Item right);
bool require_operands(Parser& p, bool fit, Item left, Item right);
void widen_to_match(Parser& p, Item& left, Item& right);
Item compile_factor(Parser& p, SymbolSet follow);
Item compile_operand(Parser& p, SymbolSet follow);
Item compile_named_operand(Parser& p, SymbolSet follow);
Item compile_negation(Parser& p, SymbolSet follow);
Item compile_parenthesised(Parser& p, SymbolSet follow);
Item compile_set_literal(Parser& p, SymbolSet follow);

} // namespace

// <simple expression> [ <relational operator> <simple expression> ]
Item compile_expression(Parser& p, SymbolSet follow) {
    // At most one relation is taken. In a = b = c the second equals sign is left for the caller,
    // whose follow symbols decide whether it is an error.
    const Item left = compile_simple_expression(p, follow + relational_operators);
    if (!p.at(relational_operators))
        return left;
    const Symbol relation = p.take_symbol();
    const Item right = compile_simple_expression(p, follow);
    if (relation != In)
        emit_comparison(p, comparison_for(relation), left, right);
    else if (require_operands(p, left.is(TypeCode::Integer) && right.is(TypeCode::Bitset), left, right))
        p.code.gen0(Op::btest);
    // The result is Boolean even if the operands did not fit, so that the error does not bring on
    // another in what surrounds the relation.
    return {TypeCode::Boolean};
}

// The expression is compiled in full before its type is looked at, so its code is there whatever
// this returns.
bool compile_expression_of(Parser& p, TypeCode type, SymbolSet follow) {
    return p.require(compile_expression(p, follow).is(type), CompileError::Type);
}

namespace {

void emit_comparison(Parser& p, Op comparison, Item left, Item right) {
    if (!p.require(simple_types.contains(left.type), CompileError::Type))
        return;
    // Changes the local items as well as generating the conversion, so the tests below see the
    // types after it: 1 < 2.5 is compared as two reals.
    widen_to_match(p, left, right);
    // Compares the whole items, which is stricter than comparing their type codes.
    require_operands(p, left == right, left, right);
    if (left.type == right.type)
        p.code.gen_typed0(comparison, left.type);
}

// <signed term> { <adding operator> <term> }
Item compile_simple_expression(Parser& p, SymbolSet follow) {
    Item left = p.at(signs) ? compile_signed_term(p, follow + signs) : compile_term(p, follow + adding_operators);
    while (p.at(adding_operators)) {
        const Symbol symbol = p.take_symbol();
        // The right operand must be compiled before the operator is emitted, because the
        // instruction finds both on the stack. Folding into `left` makes a - b - c mean (a - b) -
        // c.
        left = emit_operator(p, symbol, left, compile_term(p, follow + adding_operators));
    }
    return left;
}

// ( + | - ) <term>
Item compile_signed_term(Parser& p, SymbolSet follow) {
    const Symbol sign = p.take_symbol();
    // The sign covers a whole term but no more: -a * b negates the product, while -a + b negates
    // only a.
    const Item term = compile_term(p, follow);
    // A plus generates nothing but is checked like a minus. A term that has already failed is let
    // through without a second error.
    if (p.require(numeric_types.contains(term.type) || term.failed(), CompileError::Type) && sign == Minus)
        p.code.gen_typed0(Op::negat, term.type);
    return term;
}

// <factor> { <multiplying operator> <factor> }
Item compile_term(Parser& p, SymbolSet follow) {
    // Multiplying operators are used up here, before compile_simple_expression sees an adding one.
    // That alone gives them their precedence: in a + b * c, the product is emitted first.
    Item left = compile_factor(p, follow + multiplying_operators);
    while (p.at(multiplying_operators)) {
        const Symbol symbol = p.take_symbol();
        left = emit_operator(p, symbol, left, compile_factor(p, follow + multiplying_operators));
    }
    return left;
}

// Expects the code of both operands to have been generated, with the right one on top of the
// stack. An empty item comes back if they do not fit, and the operators further out then stay
// silent about it.
Item emit_operator(Parser& p, Symbol symbol, Item left, Item right) {
    switch (symbol) {
    // On bitsets, plus is a union and times an intersection, by the same instructions that serve
    // Or and And; the type code tells them apart.
    case Plus: return emit_arithmetic(p, Op::addop, Op::iorop, left, right);
    case Minus: return emit_arithmetic(p, Op::subop, Op::subop, left, right);
    case Times: return emit_arithmetic(p, Op::mulop, Op::andop, left, right);
    case Div: return emit_typed_operator(p, Op::divop, TypeCode::Integer, left, right);
    case Mod: return emit_typed_operator(p, Op::modop, TypeCode::Integer, left, right);
    case And: return emit_typed_operator(p, Op::andop, TypeCode::Boolean, left, right);
    case Or: return emit_typed_operator(p, Op::iorop, TypeCode::Boolean, left, right);
    default: // "/" divides reals, whatever it is given
        // The right operand is on top, at depth 0, and the left one just below it, at depth 1. So
        // 7 / 2 converts both and gives the real 3.5.
        widen(p, right, 0);
        widen(p, left, 1);
        return emit_typed_operator(p, Op::divop, TypeCode::Real, left, right);
    }
}

Item emit_arithmetic(Parser& p, Op on_numbers, Op on_bitsets, Item left, Item right) {
    // result_type works on copies, so its widening does not show in left and right here. The type
    // of the result has to be taken from what it returns.
    const Item result{result_type(p, left, right)};
    if (!result.failed())
        p.code.gen_typed0(result.is(TypeCode::Bitset) ? on_bitsets : on_numbers, result.type);
    return result;
}

// Converts nothing, so 7.0 div 2 is a type error. The caller must widen first where a conversion
// is wanted, as is done for "/".
Item emit_typed_operator(Parser& p, Op op, TypeCode operands, Item left, Item right) {
    if (!require_operands(p, left.is(operands) && right.is(operands), left, right))
        return {};
    p.code.gen_typed0(op, operands);
    return {operands};
}

// Of "+", "-" and "*". Converts an integer that meets a real.
TypeCode result_type(Parser& p, Item left, Item right) {
    // NoType is admitted so that an operand already reported passes this test. It still yields
    // NoType below, without a new error.
    constexpr TypeSet operands = numeric_types + TypeCode::Bitset + TypeCode::NoType;
    if (!p.require(operands.contains(left.type) && operands.contains(right.type), CompileError::Type))
        return TypeCode::NoType;
    widen_to_match(p, left, right);
    // An integer with a bitset passes the first test but is not widened, and is reported here.
    return require_operands(p, left.type == right.type, left, right) ? left.type : TypeCode::NoType;
}

// Operands that do not fit are a type error, unless one of them has been reported already.
bool require_operands(Parser& p, bool fit, Item left, Item right) {
    p.require(fit || left.failed() || right.failed(), CompileError::Type);
    return fit;
}

} // namespace

// If the operand is an integer, makes it a real. It lies `depth` cells below the top of the stack.
void widen(Parser& p, Item& operand, int depth) {
    if (operand.is(TypeCode::Integer)) {
        p.code.gen1(Op::float_, depth);
        // The caller's item has to change along with the cell, or later checks would take the
        // operand for an integer.
        operand.type = TypeCode::Real;
    }
}

namespace {

// Both operands must be on the stack already. An operand that is neither integer nor real stays as
// it is, and the caller's comparison of types then reports it.
void widen_to_match(Parser& p, Item& left, Item& right) {
    if (right.is(TypeCode::Real))
        widen(p, left, 1);
    else if (left.is(TypeCode::Real))
        widen(p, right, 0);
}

// <operand>; a second one without an operator before it is an error, but is still checked
Item compile_factor(Parser& p, SymbolSet follow) {
    // Held until this call returns, so it counts the factors that are open at once. Parentheses,
    // not and set elements all come back through here, which bounds the recursion.
    const auto nested = p.nest();
    Item item;
    p.check_symbol(factor_start, follow, CompileError::UnexpectedSymbol);
    while (p.at(factor_start)) {
        // After a repeated operand the item of the last one is returned. In "a b" the error is
        // marked at b, b is compiled too, and its type is the result.
        item = compile_operand(p, follow);
        if (!p.at(follow))
            p.skip_to(follow + factor_start, CompileError::UnexpectedSymbol);
        else
            p.require(!p.at(factor_start), CompileError::UnexpectedSymbol);
    }
    return item;
}

// <literal> | <named operand> | not <factor> | ( <expression> ) | <set literal>
Item compile_operand(Parser& p, SymbolSet follow) {
    switch (p.cur_symbol()) {
    case IntLiteral: return compile_literal(p, TypeCode::Integer, p.scanner.cur_int());
    case CharLiteral: return compile_literal(p, TypeCode::Char, p.scanner.cur_int());
    // The instruction carries the pool index that enter_real returns, and not the number.
    case RealLiteral: return compile_literal(p, TypeCode::Real, p.literals.enter_real(p.scanner.cur_real()));
    case Identifier: return compile_named_operand(p, follow);
    case Not: return compile_negation(p, follow);
    case LeftParen: return compile_parenthesised(p, follow);
    default: return compile_set_literal(p, follow + RightBracket + Comma);
    }
}

} // namespace

// The value must be taken from the scanner before this call, since the symbol is passed in here.
// The instruction is generated before the next symbol is read, whereas a named constant is passed
// first; changing either order shifts the code indexes in the listing.
Item compile_literal(Parser& p, TypeCode type, int value) {
    p.code.gen_typed1(Op::ldcon, value, type);
    p.next_symbol();
    return {type};
}

namespace {

// <constant> | <variable> | <function call>
Item compile_named_operand(Parser& p, SymbolSet follow) {
    const IdentIndex index = p.take_identifier();
    IdentEntry& entry = p.identifier(index);
    switch (entry.object) {
    // adr already has the form that the instruction needs, a value or a pool index, so a named
    // constant loads just as a literal does.
    case ObjectKind::Constant: p.code.gen_typed1(Op::ldcon, entry.adr, entry.type); return item_of(entry);
    case ObjectKind::Variable:
    case ObjectKind::Address: return compile_variable_factor(p, follow, entry);
    case ObjectKind::Function:
        // Predeclared functions are the ones at level 0. They are compiled in place and choose
        // their own result type, where a declared function takes its type from the entry.
        if (entry.lev == 0)
            return compile_standard_function(p, follow, entry);
        compile_call(p, index);
        return item_of(entry);
    default: p.mark_error(CompileError::Type); return {};
    }
}

// not <factor>
Item compile_negation(Parser& p, SymbolSet follow) {
    p.next_symbol();
    // Takes one factor only, so not a and b means (not a) and b.
    const Item operand = compile_factor(p, follow);
    if (operand.is(TypeCode::Boolean))
        p.code.gen_typed0(Op::notop, TypeCode::Boolean);
    else
        p.require(operand.failed(), CompileError::Type);
    return operand;
}

// ( <expression> )
Item compile_parenthesised(Parser& p, SymbolSet follow) {
    p.next_symbol();
    // With the closing parenthesis among the follow symbols, recovery from an error inside stops
    // there and the parentheses stay paired.
    const Item item = compile_expression(p, follow + RightParen);
    p.expect(RightParen, CompileError::RightParenExpected);
    return item;
}

// [ [ <expression> { , <expression> } ] ]
Item compile_set_literal(Parser& p, SymbolSet follow) {
    p.next_symbol();
    if (p.at(RightBracket)) {
        // The empty set is loaded as the number 0, with no bits on. compile_literal also passes
        // the current symbol, which here is the closing bracket.
        compile_literal(p, TypeCode::Integer, 0);
        return {TypeCode::Bitset};
    }

    bool all_integers = true;
    const auto compile_element = [&] {
        // The expression must stand to the left of &&. The other way round, the elements after a
        // wrong one would not be compiled, nor their symbols passed.
        all_integers = compile_expression(p, follow).is(TypeCode::Integer) && all_integers;
        // Turns the element into a set of its own. For [1, 3] that makes 2 and then 8, which the
        // iorop in the loop joins into 10. The first element has nothing to be joined with.
        p.code.gen0(Op::powr2);
    };
    compile_element();
    while (p.consume(Comma)) {
        compile_element();
        p.code.gen_typed0(Op::iorop, TypeCode::Bitset);
    }
    // Tested once after the last element, so several wrong elements give this error only once.
    p.require(all_integers, CompileError::SetLiteral);
    p.expect(RightBracket, CompileError::RightBracketExpected);
    return {TypeCode::Bitset};
}

} // namespace

} // namespace zelvan::compiler
