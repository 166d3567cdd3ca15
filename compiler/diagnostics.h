// All that can be wrong with a program: the errors that are marked and passed, and the stops that end a compile.
#pragma once

#include "compiler/tables/rows.h"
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

/// An error and the message that the summary gives for it.
struct ErrorMessage {
    Error error;
    std::string_view text;
};

// clang-format off
inline constexpr auto error_messages = std::to_array<ErrorMessage>({
    {Error::Undeclared,             " undeclared identifier"},
    {Error::Duplicated,             " identifier duplicated"},
    {Error::IdentifierExpected,     " identifier expected"},
    {Error::Type,                   " type error"},
    {Error::LeftParenExpected,      " '(' expected"},
    {Error::RightParenExpected,     " ')' expected"},
    {Error::LeftBracketExpected,    " '[' expected"},
    {Error::RightBracketExpected,   " ']' expected"},
    {Error::ColonExpected,          " ':' expected"},
    {Error::SemicolonExpected,      " ';' expected"},
    {Error::PeriodExpected,         " '.' expected"},
    {Error::EqualExpected,          " '=' expected"},
    {Error::BecomesExpected,        " ':=' expected"},
    {Error::ProgramExpected,        " 'program' expected"},
    {Error::OfExpected,             " 'of' expected"},
    {Error::ThenExpected,           " 'then' expected"},
    {Error::UntilExpected,          " 'until' or 'forever' expected"},
    {Error::DoExpected,             " 'do' expected"},
    {Error::ToExpected,             " 'to' expected"},
    {Error::BeginExpected,          " 'begin' expected"},
    {Error::EndExpected,            " 'end' expected"},
    {Error::SelectExpected,         " 'select' expected"},
    {Error::ExportExpected,         " 'export' expected"},
    {Error::ReplicateExpected,      " 'replicate' expected"},
    {Error::ParameterList,          " error in parameter list"},
    {Error::MustBeVarParameter,     " must be var parameter"},
    {Error::ParameterMismatch,      " parameter list does not match previous declaration"},
    {Error::IllegalCharacter,       " illegal character"},
    {Error::UnexpectedSymbol,       " unexpected symbol"},
    {Error::StringExpected,         " string expected"},
    {Error::Level,                  " level error"},
    {Error::Number,                 " number error"},
    {Error::AssignmentNotPermitted, " assignment not permitted"},
    {Error::ExportNotDeclared,      " exported monitor/resource procedure(s) not declared"},
    {Error::MustNotBeVarParameter,  " must not be var parameter"},
    {Error::MalformedEntryCall,     " malformed entry call"},
    {Error::NotInProcess,           " not allowed in a process"},
    {Error::MustNotBeMapped,        " this type must not be mapped"},
    {Error::ExclusiveAlternatives,  " 'timeout' 'terminate' and 'else' mutually exclusive"},
    {Error::MultipleCobegins,       " multiple cobegins"},
    {Error::ForwardNotResolved,     " 'forward' declaration(s) not resolved"},
    {Error::ProvidesNotResolved,    " 'provides' declaration(s) not resolved"},
    {Error::VariableExpected,       " variable expected"},
    {Error::MissingEntry,           " missing entry or entries declared in \"provides\""},
    {Error::LabelDuplicated,        " case label duplicated"},
    {Error::ProcessInRecord,        " processes not allowed in record fields"},
    {Error::SetLiteral,             " invalid set literal"},
    {Error::ArrayNotProcess,        " variable is an array, not a process"},
    {Error::Subscript,              " error in array subscript declaration"},
    {Error::ConstantExpected,       " constant expected"},
    {Error::NotProvided,            " no corresponding \"provides\" declaration"},
    {Error::ProvidesMismatch,       " does not match \"provides\" declaration"},
    {Error::NestedAccept,           " illegally nested accept"},
    {Error::AcceptInSubprogram,     " accept not allowed in subprogram"},
    {Error::NotInGuardedProcedure,  " not allowed in a guarded procedure"},
    {Error::OnlyInGuardedProcedure, " only allowed in a guarded procedure body"},
    {Error::RequeueDestination,     " destination must be guarded procedure"},
    {Error::OnlyInResource,         " only allowed in a resource"},
    {Error::CallWithinResource,     " call not allowed within a resource"},
});
// clang-format on

static_assert(one_row_each_in_order<&ErrorMessage::error>(error_messages, Error::CallWithinResource),
              "one row for each error, in the order of Error");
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
