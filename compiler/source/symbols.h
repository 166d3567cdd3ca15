// The symbols of the language, and the sets of them by which the parser steers.
#pragma once

#include "pcode/enum_set.h"

#include <cstdint>

namespace zelvan::compiler {

// clang-format off
enum class Symbol : std::uint8_t {
    Identifier, IntLiteral, RealLiteral, CharLiteral, StringLiteral,

    Plus, Minus, Times, Slash, Equal, NotEqual, Greater, GreaterEqual, Less, LessEqual,
    LeftParen, RightParen, LeftBracket, RightBracket, RightBrace,
    Comma, Semicolon, Period, Becomes, Arrow, Send, Receive, Percent,
    Colon, // also ".."

    Accept, Address, And, Array, At, Case, Channel, Const, Div, Do, Else, Entry, Export, For, Forever, Forward,
    Function, Guarded, If, In, Mod, Monitor, Not, Null, Of, Offset, Or, Pri, Procedure, Process, Program, Provides,
    Record, Repeat, Replicate, Requeue, Resource, Select, Terminate, Then, Timeout, To, Type, Until, Var, When, While,
    Begin, // also "cobegin"
    End,   // also "coend"
};
// clang-format on

using SymbolSet = EnumSet<Symbol>;

constexpr SymbolSet operator+(Symbol a, Symbol b) {
    return {a, b};
}

inline constexpr SymbolSet operand_start{Symbol::IntLiteral, Symbol::RealLiteral, Symbol::CharLiteral,
                                         Symbol::Identifier};
inline constexpr SymbolSet signs{Symbol::Plus, Symbol::Minus};
inline constexpr SymbolSet constant_start = operand_start + signs;
inline constexpr SymbolSet factor_start = operand_start + Symbol::Not + Symbol::LeftParen + Symbol::LeftBracket;
inline constexpr SymbolSet selector_start{Symbol::Period, Symbol::LeftBracket};
/// What follows the variable with which a statement begins; "=" stands in for a mistyped ":=".
inline constexpr SymbolSet after_target{Symbol::Becomes, Symbol::Equal, Symbol::Send, Symbol::Receive};
inline constexpr SymbolSet type_start{Symbol::LeftParen, Symbol::Array, Symbol::Record, Symbol::Channel,
                                      Symbol::Identifier};
inline constexpr SymbolSet declaration_start{Symbol::Const,    Symbol::Type,      Symbol::Var,
                                             Symbol::Function, Symbol::Procedure, Symbol::Process,
                                             Symbol::Monitor,  Symbol::Resource,  Symbol::Guarded};
inline constexpr SymbolSet block_start = declaration_start + Symbol::Begin;
/// An identifier starts a statement too, but is no safe place to take up the parse again after an error.
inline constexpr SymbolSet statement_start{Symbol::Begin, Symbol::If,      Symbol::Case,   Symbol::Repeat,
                                           Symbol::While, Symbol::For,     Symbol::Select, Symbol::Pri,
                                           Symbol::Null,  Symbol::Requeue, Symbol::Accept};

} // namespace zelvan::compiler
