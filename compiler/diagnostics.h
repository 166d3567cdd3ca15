// All that can be wrong with a program: the errors that are marked and passed, and the stops that end a compile.
#pragma once

#include "pcode/contract.h"

#include <array>
#include <string_view>

namespace zelvan::compiler {

/// The numbers show in the listing, and the editor keeps its own texts in the same order.
enum class Error {
    Undeclared,
    Duplicated,
    IdentifierExpected,
    Type,
    LeftParenExpected,
    RightParenExpected,
    LeftBracketExpected,
    RightBracketExpected,
    ColonExpected,
    SemicolonExpected,
    PeriodExpected,
    EqualExpected,
    BecomesExpected,
    ProgramExpected,
    OfExpected,
    ThenExpected,
    UntilExpected,
    DoExpected,
    ToExpected,
    BeginExpected,
    EndExpected,
    SelectExpected,
    ExportExpected,
    ReplicateExpected,
    ParameterList,
    MustBeVarParameter,
    ParameterMismatch,
    IllegalCharacter,
    UnexpectedSymbol,
    StringExpected,
    Level,
    Number,
    AssignmentNotPermitted,
    ExportNotDeclared,
    MustNotBeVarParameter,
    MalformedEntryCall,
    NotInProcess,
    MustNotBeMapped,
    ExclusiveAlternatives,
    MultipleCobegins,
    ForwardNotResolved,
    ProvidesNotResolved,
    VariableExpected,
    MissingEntry,
    LabelDuplicated,
    ProcessInRecord,
    SetLiteral,
    ArrayNotProcess,
    Subscript,
    ConstantExpected,
    NotProvided,
    ProvidesMismatch,
    NestedAccept,
    AcceptInSubprogram,
    NotInGuardedProcedure,
    OnlyInGuardedProcedure,
    RequeueDestination,
    OnlyInResource,
    CallWithinResource,
};

inline constexpr auto error_messages = std::to_array<std::string_view>({
    " undeclared identifier",
    " identifier duplicated",
    " identifier expected",
    " type error",
    " '(' expected",
    " ')' expected",
    " '[' expected",
    " ']' expected",
    " ':' expected",
    " ';' expected",
    " '.' expected",
    " '=' expected",
    " ':=' expected",
    " 'program' expected",
    " 'of' expected",
    " 'then' expected",
    " 'until' or 'forever' expected",
    " 'do' expected",
    " 'to' expected",
    " 'begin' expected",
    " 'end' expected",
    " 'select' expected",
    " 'export' expected",
    " 'replicate' expected",
    " error in parameter list",
    " must be var parameter",
    " parameter list does not match previous declaration",
    " illegal character",
    " unexpected symbol",
    " string expected",
    " level error",
    " number error",
    " assignment not permitted",
    " exported monitor/resource procedure(s) not declared",
    " must not be var parameter",
    " malformed entry call",
    " not allowed in a process",
    " this type must not be mapped",
    " 'timeout' 'terminate' and 'else' mutually exclusive",
    " multiple cobegins",
    " 'forward' declaration(s) not resolved",
    " 'provides' declaration(s) not resolved",
    " variable expected",
    " missing entry or entries declared in \"provides\"",
    " case label duplicated",
    " processes not allowed in record fields",
    " invalid set literal",
    " variable is an array, not a process",
    " error in array subscript declaration",
    " constant expected",
    " no corresponding \"provides\" declaration",
    " does not match \"provides\" declaration",
    " illegally nested accept",
    " accept not allowed in subprogram",
    " not allowed in a guarded procedure",
    " only allowed in a guarded procedure body",
    " destination must be guarded procedure",
    " only allowed in a resource",
    " call not allowed within a resource",
});
static_assert(error_messages.size() == static_cast<std::size_t>(Error::CallWithinResource) + 1);
static_assert(error_messages.size() == contract::listing::error_count);

/// Thrown when the source cannot be read on.
struct InputFailure {
    std::string_view reason;
};

/// Thrown when one of the fixed tables has no room for another entry.
struct TableFull {
    std::string_view word;
};

} // namespace zelvan::compiler
