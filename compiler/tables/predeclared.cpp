/*
 * Builds at compile time a row for each name that a program starts with, and hands the rows out as
 * a read-only view. Small helpers shape the rows, and each puts into adr what its kind of object
 * needs: a value, a size or a routine number. Tables::enter_predeclared appends the rows in this
 * order, so a row's place decides its identifier index. The nameless first row serves as entry 0
 * and the last one becomes the main identifier, so a new name belongs between these two.
 */
#include "compiler/tables/predeclared.h"

namespace zelvan::compiler {
namespace {

using enum TypeCode;

// The value itself goes into adr, so false and true are Boolean constants with adr 0 and 1.
constexpr Predeclared constant(std::string_view name, TypeCode type, int value) {
    return {name, ObjectKind::Constant, type, value};
}

// Here adr is the size, which is 1 for each type in the table but synchronous, which has 0.
constexpr Predeclared type_id(std::string_view name, TypeCode type, int size) {
    return {name, ObjectKind::TypeId, type, size};
}

constexpr Predeclared function(std::string_view name, TypeCode result, StandardFunction number) {
    return {name, ObjectKind::Function, result, static_cast<int>(number)};
}

// A procedure has no result, hence NoType. The numbers start at 1 with Read, so readln gets adr 2
// and sleep gets 11.
constexpr Predeclared procedure(std::string_view name, StandardProcedure number) {
    return {name, ObjectKind::Procedure, NoType, static_cast<int>(number)};
}

// A function of no type takes the type of its argument.
constexpr std::array table{
    Predeclared{"", ObjectKind::Variable, NoType, 0},
    constant("maxint", Integer, maxint),
    constant("false", Boolean, 0),
    constant("true", Boolean, 1),
    type_id("char", Char, 1),
    type_id("boolean", Boolean, 1),
    type_id("integer", Integer, 1),
    type_id("real", Real, 1),
    type_id("semaphore", Semaphore, 1),
    type_id("condition", Condition, 1),
    type_id("synchronous", Synch, 0),
    type_id("bitset", Bitset, 1),
    function("abs", NoType, StandardFunction::Abs),
    function("sqr", NoType, StandardFunction::Sqr),
    function("odd", Boolean, StandardFunction::Odd),
    function("chr", Char, StandardFunction::Chr),
    function("ord", Integer, StandardFunction::Ord),
    function("succ", NoType, StandardFunction::Succ),
    function("pred", NoType, StandardFunction::Pred),
    function("round", Integer, StandardFunction::Round),
    function("trunc", Integer, StandardFunction::Trunc),
    function("sin", Real, StandardFunction::Sin),
    function("cos", Real, StandardFunction::Cos),
    function("exp", Real, StandardFunction::Exp),
    function("ln", Real, StandardFunction::Ln),
    function("sqrt", Real, StandardFunction::Sqrt),
    function("arctan", Real, StandardFunction::Arctan),
    function("eof", Boolean, StandardFunction::Eof),
    function("eoln", Boolean, StandardFunction::Eoln),
    function("random", Integer, StandardFunction::Random),
    function("empty", Boolean, StandardFunction::Empty),
    function("bits", Bitset, StandardFunction::Bits),
    function("int", Integer, StandardFunction::Int),
    function("clock", Integer, StandardFunction::Clock),
    procedure("read", StandardProcedure::Read),
    procedure("readln", StandardProcedure::Readln),
    procedure("write", StandardProcedure::Write),
    procedure("writeln", StandardProcedure::Writeln),
    procedure("wait", StandardProcedure::Wait),
    procedure("signal", StandardProcedure::Signal),
    procedure("delay", StandardProcedure::Delay),
    procedure("resume", StandardProcedure::Resume),
    procedure("initial", StandardProcedure::Initial),
    procedure("priority", StandardProcedure::Priority),
    procedure("sleep", StandardProcedure::Sleep),
    Predeclared{"_main", ObjectKind::Procedure, NoType, 0},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Predeclared> predeclared_identifiers() {
    return table;
}

} // namespace zelvan::compiler
