// The predeclared procedures, each with its own argument syntax and its own instructions.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;
using enum StandardProcedure;

namespace {

constexpr SymbolSet item_follow{RightParen, Comma};
constexpr TypeSet readable_types = standard_types - TypeCode::Boolean;
constexpr TypeSet writable_types = standard_types + TypeCode::Bitset + TypeCode::Semaphore;

} // namespace

void Parser::compile_standard_procedure(SymbolSet follow, StandardProcedure procedure) {
    switch (procedure) {
    case Read: return compile_io_list(follow, &Parser::compile_read_item);
    case Readln: compile_io_list(follow, &Parser::compile_read_item); return code_.gen0(Op::rdlin);
    case Write: return compile_io_list(follow, &Parser::compile_write_item);
    case Writeln: compile_io_list(follow, &Parser::compile_write_item); return code_.gen0(Op::wrlin);
    case Wait:
    case Signal:
    case Delay:
    case Resume:
    case Initial: return compile_synchronisation(follow, procedure);
    case Priority: return compile_integer_request(follow, Op::prefr);
    case Sleep: return compile_integer_request(follow, Op::sleep);
    }
}

// [ ( <item> { , <item> } ) ]
void Parser::compile_io_list(SymbolSet follow, void (Parser::*compile_item)(SymbolSet)) {
    if (!consume(LeftParen))
        return;
    do
        (this->*compile_item)(follow + item_follow);
    while (consume(Comma));
    expect(RightParen, Error::RightParenExpected);
}

// <variable>
void Parser::compile_read_item(SymbolSet follow) {
    const IdentIndex index = at_identifier() ? take_identifier() : no_identifier;
    if (index != no_identifier && require(is_variable(identifier(index)), Error::VariableExpected)) {
        load_address(*this, identifier(index));
        const Item variable = compile_selector(*this, follow, item_of(identifier(index)));
        if (require(readable_types.contains(variable.type), Error::Type))
            code_.gen_typed0(Op::rdinp, variable.type);
    }
    check_symbol(item_follow, follow, Error::UnexpectedSymbol);
}

// <string> [ : <width> ] | <expression> [ <format> ]
void Parser::compile_write_item(SymbolSet follow) {
    if (at(StringLiteral))
        return compile_write_string(follow);
    TypeCode type = compile_expression(*this, follow + Colon + Percent).type;
    if (!require(writable_types.contains(type), Error::Type))
        type = TypeCode::NoType;
    if (type == TypeCode::Semaphore)
        code_.gen_typed0(Op::rpadr, type);
    if (at(Colon + Percent))
        compile_write_format(follow, type);
    else
        code_.gen_typed0(Op::wrval, type);
}

void Parser::compile_write_string(SymbolSet follow) {
    const int first_character = scanner_.cur_int();
    compile_literal(*this, TypeCode::Integer, scanner_.cur_length());
    if (!consume(Colon))
        return code_.gen1(Op::wrstr, first_character);
    compile_expression_of(*this, TypeCode::Integer, follow);
    code_.gen1(Op::wrsfm, first_character);
}

// : <width> [ : <decimals> ] | % <base>
void Parser::compile_write_format(SymbolSet follow, TypeCode type) {
    const bool in_base = at(Percent) && require(type == TypeCode::Integer || type == TypeCode::Bitset, Error::Type);
    next_symbol();
    compile_expression_of(*this, TypeCode::Integer, follow + Colon);
    if (in_base)
        return code_.gen_typed0(Op::wrbas, type);
    if (!at(Colon))
        return code_.gen_typed0(Op::wrfrm, type);
    require(type == TypeCode::Real, Error::Type);
    next_symbol();
    compile_expression_of(*this, TypeCode::Integer, follow);
    code_.gen0(Op::w2frm);
}

// ( <semaphore or condition> [ , <initial value> ] )
void Parser::compile_synchronisation(SymbolSet follow, StandardProcedure procedure) {
    require(procedure != Initial || !in_process_, Error::NotInProcess);
    if (!expect(LeftParen, Error::LeftParenExpected))
        return;
    if (at_identifier())
        compile_synchronisation_operand(follow, procedure);
    expect(RightParen, Error::RightParenExpected);
}

void Parser::compile_synchronisation_operand(SymbolSet follow, StandardProcedure procedure) {
    const IdentIndex index = take_identifier();
    const IdentEntry& variable = identifier(index);
    if (index == no_identifier || !require(is_variable(variable), Error::Type))
        return;
    load_frame_address(*this, variable);
    const Item operand = compile_selector(*this, follow + item_follow, item_of(variable));
    const bool on_condition = procedure == Delay || procedure == Resume;
    if (!require(operand.is(on_condition ? TypeCode::Condition : TypeCode::Semaphore), Error::Type))
        return;

    switch (procedure) {
    case Wait: return code_.gen2(Op::swait, variable.object == ObjectKind::Address ? 1 : 0, 0);
    case Signal: return code_.gen0(Op::signl);
    case Delay: return code_.gen0(Op::delay);
    case Resume: return code_.gen0(Op::resum);
    default: return compile_initial_value(follow);
    }
}

// , <expression>
void Parser::compile_initial_value(SymbolSet follow) {
    expect(Comma, Error::UnexpectedSymbol);
    const Item value = compile_expression(*this, follow + RightParen);
    code_.gen_typed1(Op::lobnd, 0, TypeCode::Integer);
    if (require(value.is(TypeCode::Integer) || value.failed(), Error::Type))
        code_.gen0(Op::sinit);
}

// ( <expression> )
void Parser::compile_integer_request(SymbolSet follow, Op op) {
    if (!expect(LeftParen, Error::LeftParenExpected))
        return;
    if (compile_expression_of(*this, TypeCode::Integer, follow + RightParen))
        code_.gen0(op);
    expect(RightParen, Error::RightParenExpected);
}

} // namespace zelvan::compiler
