// The predeclared procedures, each with its own argument syntax and its own instructions.
#include "compiler/parser/parser.h"

namespace zelvan::compiler {

using enum Symbol;
using enum StandardProcedure;

namespace {

constexpr SymbolSet item_follow{RightParen, Comma};
constexpr TypeSet readable_types = standard_types - TypeCode::Boolean;
constexpr TypeSet writable_types = standard_types + TypeCode::Bitset + TypeCode::Semaphore;

void compile_io_list(Parser& p, SymbolSet follow, void (*compile_item)(Parser&, SymbolSet));
void compile_read_item(Parser& p, SymbolSet follow);
void compile_write_item(Parser& p, SymbolSet follow);
void compile_write_string(Parser& p, SymbolSet follow);
void compile_write_format(Parser& p, SymbolSet follow, TypeCode type);
void compile_synchronisation(Parser& p, SymbolSet follow, StandardProcedure procedure);
void compile_synchronisation_operand(Parser& p, SymbolSet follow, StandardProcedure procedure);
void compile_initial_value(Parser& p, SymbolSet follow);
void compile_integer_request(Parser& p, SymbolSet follow, Op op);

} // namespace

void compile_standard_procedure(Parser& p, SymbolSet follow, StandardProcedure procedure) {
    switch (procedure) {
    case Read: return compile_io_list(p, follow, compile_read_item);
    case Readln: compile_io_list(p, follow, compile_read_item); return p.code.gen0(Op::rdlin);
    case Write: return compile_io_list(p, follow, compile_write_item);
    case Writeln: compile_io_list(p, follow, compile_write_item); return p.code.gen0(Op::wrlin);
    case Wait:
    case Signal:
    case Delay:
    case Resume:
    case Initial: return compile_synchronisation(p, follow, procedure);
    case Priority: return compile_integer_request(p, follow, Op::prefr);
    case Sleep: return compile_integer_request(p, follow, Op::sleep);
    }
}

namespace {

// [ ( <item> { , <item> } ) ]
void compile_io_list(Parser& p, SymbolSet follow, void (*compile_item)(Parser&, SymbolSet)) {
    if (!p.consume(LeftParen))
        return;
    do
        compile_item(p, follow + item_follow);
    while (p.consume(Comma));
    p.expect(RightParen, CompileError::RightParenExpected);
}

// <variable>
void compile_read_item(Parser& p, SymbolSet follow) {
    const IdentIndex index = p.at_identifier() ? p.take_identifier() : no_identifier;
    if (index != no_identifier && p.require(is_variable(p.identifier(index)), CompileError::VariableExpected)) {
        load_address(p, p.identifier(index));
        const Item variable = compile_selector(p, follow, item_of(p.identifier(index)));
        if (p.require(readable_types.contains(variable.type), CompileError::Type))
            p.code.gen_typed0(Op::rdinp, variable.type);
    }
    p.check_symbol(item_follow, follow, CompileError::UnexpectedSymbol);
}

// <string> [ : <width> ] | <expression> [ <format> ]
void compile_write_item(Parser& p, SymbolSet follow) {
    if (p.at(StringLiteral))
        return compile_write_string(p, follow);
    TypeCode type = compile_expression(p, follow + Colon + Percent).type;
    if (!p.require(writable_types.contains(type), CompileError::Type))
        type = TypeCode::NoType;
    if (type == TypeCode::Semaphore)
        p.code.gen_typed0(Op::rpadr, type);
    if (p.at(Colon + Percent))
        compile_write_format(p, follow, type);
    else
        p.code.gen_typed0(Op::wrval, type);
}

void compile_write_string(Parser& p, SymbolSet follow) {
    const int first_character = p.scanner.cur_int();
    compile_literal(p, TypeCode::Integer, p.scanner.cur_length());
    if (!p.consume(Colon))
        return p.code.gen1(Op::wrstr, first_character);
    compile_expression_of(p, TypeCode::Integer, follow);
    p.code.gen1(Op::wrsfm, first_character);
}

// : <width> [ : <decimals> ] | % <base>
void compile_write_format(Parser& p, SymbolSet follow, TypeCode type) {
    const bool in_base =
        p.at(Percent) && p.require(type == TypeCode::Integer || type == TypeCode::Bitset, CompileError::Type);
    p.next_symbol();
    compile_expression_of(p, TypeCode::Integer, follow + Colon);
    if (in_base)
        return p.code.gen_typed0(Op::wrbas, type);
    if (!p.at(Colon))
        return p.code.gen_typed0(Op::wrfrm, type);
    p.require(type == TypeCode::Real, CompileError::Type);
    p.next_symbol();
    compile_expression_of(p, TypeCode::Integer, follow);
    p.code.gen0(Op::w2frm);
}

// ( <semaphore or condition> [ , <initial value> ] )
void compile_synchronisation(Parser& p, SymbolSet follow, StandardProcedure procedure) {
    p.require(procedure != Initial || !p.in_process, CompileError::NotInProcess);
    if (!p.expect(LeftParen, CompileError::LeftParenExpected))
        return;
    if (p.at_identifier())
        compile_synchronisation_operand(p, follow, procedure);
    p.expect(RightParen, CompileError::RightParenExpected);
}

void compile_synchronisation_operand(Parser& p, SymbolSet follow, StandardProcedure procedure) {
    const IdentIndex index = p.take_identifier();
    const IdentEntry& variable = p.identifier(index);
    if (index == no_identifier || !p.require(is_variable(variable), CompileError::Type))
        return;
    load_frame_address(p, variable);
    const Item operand = compile_selector(p, follow + item_follow, item_of(variable));
    const bool on_condition = procedure == Delay || procedure == Resume;
    if (!p.require(operand.is(on_condition ? TypeCode::Condition : TypeCode::Semaphore), CompileError::Type))
        return;

    switch (procedure) {
    case Wait: return p.code.gen2(Op::swait, variable.object == ObjectKind::Address ? 1 : 0, 0);
    case Signal: return p.code.gen0(Op::signl);
    case Delay: return p.code.gen0(Op::delay);
    case Resume: return p.code.gen0(Op::resum);
    default: return compile_initial_value(p, follow);
    }
}

// , <expression>
void compile_initial_value(Parser& p, SymbolSet follow) {
    p.expect(Comma, CompileError::UnexpectedSymbol);
    const Item value = compile_expression(p, follow + RightParen);
    p.code.gen_typed1(Op::lobnd, 0, TypeCode::Integer);
    if (p.require(value.is(TypeCode::Integer) || value.failed(), CompileError::Type))
        p.code.gen0(Op::sinit);
}

// ( <expression> )
void compile_integer_request(Parser& p, SymbolSet follow, Op op) {
    if (!p.expect(LeftParen, CompileError::LeftParenExpected))
        return;
    if (compile_expression_of(p, TypeCode::Integer, follow + RightParen))
        p.code.gen0(op);
    p.expect(RightParen, CompileError::RightParenExpected);
}

} // namespace

} // namespace zelvan::compiler
