// All that can be wrong with a program: the errors that are marked and passed, and the stops that end a compile.
#pragma once

#include "pcode/compile_error.h"
#include "pcode/contract.h"
#include "pcode/rows.h"

#include <array>
#include <string_view>

namespace zelvan::compiler {

/// An error and the message that the summary gives for it.
using ErrorMessage = TextRow<CompileError>;

// clang-format off
inline constexpr auto error_messages = std::to_array<ErrorMessage>({
    {CompileError::Undeclared,             " undeclared identifier"},
    {CompileError::Duplicated,             " identifier duplicated"},
    {CompileError::IdentifierExpected,     " identifier expected"},
    {CompileError::Type,                   " type error"},
    {CompileError::LeftParenExpected,      " '(' expected"},
    {CompileError::RightParenExpected,     " ')' expected"},
    {CompileError::LeftBracketExpected,    " '[' expected"},
    {CompileError::RightBracketExpected,   " ']' expected"},
    {CompileError::ColonExpected,          " ':' expected"},
    {CompileError::SemicolonExpected,      " ';' expected"},
    {CompileError::PeriodExpected,         " '.' expected"},
    {CompileError::EqualExpected,          " '=' expected"},
    {CompileError::BecomesExpected,        " ':=' expected"},
    {CompileError::ProgramExpected,        " 'program' expected"},
    {CompileError::OfExpected,             " 'of' expected"},
    {CompileError::ThenExpected,           " 'then' expected"},
    {CompileError::UntilExpected,          " 'until' or 'forever' expected"},
    {CompileError::DoExpected,             " 'do' expected"},
    {CompileError::ToExpected,             " 'to' expected"},
    {CompileError::BeginExpected,          " 'begin' expected"},
    {CompileError::EndExpected,            " 'end' expected"},
    {CompileError::SelectExpected,         " 'select' expected"},
    {CompileError::ExportExpected,         " 'export' expected"},
    {CompileError::ReplicateExpected,      " 'replicate' expected"},
    {CompileError::ParameterList,          " error in parameter list"},
    {CompileError::MustBeVarParameter,     " must be var parameter"},
    {CompileError::ParameterMismatch,      " parameter list does not match previous declaration"},
    {CompileError::IllegalCharacter,       " illegal character"},
    {CompileError::UnexpectedSymbol,       " unexpected symbol"},
    {CompileError::StringExpected,         " string expected"},
    {CompileError::Level,                  " level error"},
    {CompileError::Number,                 " number error"},
    {CompileError::AssignmentNotPermitted, " assignment not permitted"},
    {CompileError::ExportNotDeclared,      " exported monitor/resource procedure(s) not declared"},
    {CompileError::MustNotBeVarParameter,  " must not be var parameter"},
    {CompileError::MalformedEntryCall,     " malformed entry call"},
    {CompileError::NotInProcess,           " not allowed in a process"},
    {CompileError::MustNotBeMapped,        " this type must not be mapped"},
    {CompileError::ExclusiveAlternatives,  " 'timeout' 'terminate' and 'else' mutually exclusive"},
    {CompileError::MultipleCobegins,       " multiple cobegins"},
    {CompileError::ForwardNotResolved,     " 'forward' declaration(s) not resolved"},
    {CompileError::ProvidesNotResolved,    " 'provides' declaration(s) not resolved"},
    {CompileError::VariableExpected,       " variable expected"},
    {CompileError::MissingEntry,           " missing entry or entries declared in \"provides\""},
    {CompileError::LabelDuplicated,        " case label duplicated"},
    {CompileError::ProcessInRecord,        " processes not allowed in record fields"},
    {CompileError::SetLiteral,             " invalid set literal"},
    {CompileError::ArrayNotProcess,        " variable is an array, not a process"},
    {CompileError::Subscript,              " error in array subscript declaration"},
    {CompileError::ConstantExpected,       " constant expected"},
    {CompileError::NotProvided,            " no corresponding \"provides\" declaration"},
    {CompileError::ProvidesMismatch,       " does not match \"provides\" declaration"},
    {CompileError::NestedAccept,           " illegally nested accept"},
    {CompileError::AcceptInSubprogram,     " accept not allowed in subprogram"},
    {CompileError::NotInGuardedProcedure,  " not allowed in a guarded procedure"},
    {CompileError::OnlyInGuardedProcedure, " only allowed in a guarded procedure body"},
    {CompileError::RequeueDestination,     " destination must be guarded procedure"},
    {CompileError::OnlyInResource,         " only allowed in a resource"},
    {CompileError::CallWithinResource,     " call not allowed within a resource"},
});
// clang-format on

static_assert(one_row_each_in_order(error_messages), "one row for each error, in the order of CompileError");

/// Thrown when the source cannot be read on.
struct InputFailure {
    // A view owns no characters, so the text must outlive the throw: a string literal will do,
    // while a local std::string would be gone by the time the handler reads it. Compiler::parse()
    // catches this, hands it to listing_.report() and returns false, past its own call of
    // report_errors(). The driver then writes no object file, but still dumps the tables and
    // reports the failure on the console. The type has no base class, so a handler for
    // std::exception would not catch it.
    std::string_view reason;
};

/// Thrown when one of the fixed tables has no room for another entry.
struct TableFull {
    // Like the reason above, this is a view and must refer to text that outlives the throw. Unlike
    // a CompileError, which is marked and passed, it unwinds the parser, so the rest of the source
    // is not parsed. The tables belong to Compiler and not to the parser, and so survive with
    // whatever was entered before the stop. check_unimplemented() and dump_tables() still walk
    // them afterwards, which means that an entry should be whole, or not counted at all, when this
    // is thrown.
    std::string_view word;
};

} // namespace zelvan::compiler
