/*
 * Turns a compile error's number and line into the Spanish sentence that the user reads. The texts
 * form a table built at compile time, and describe() finds its row by position, with the error
 * number as the index, so nothing is searched. That holds only while the rows stand in the order
 * of CompileError, which the static_assert demands through one_row_each_in_order. An error added
 * to the enumeration therefore needs a row at the same place here, and a value that moves takes
 * its row with it. The texts are views of UTF-16 literals, which last as long as the program.
 */
#include "editor/language/error_texts.h"

#include "pcode/compile_error.h"
#include "pcode/rows.h"

#include <array>

namespace zelvan::editor {
namespace {

using ErrorText = TextRow<CompileError, QStringView>;

// clang-format off
constexpr auto texts = std::to_array<ErrorText>({
    {CompileError::Undeclared,             u"identificador no declarado"},
    {CompileError::Duplicated,             u"identificador duplicado"},
    {CompileError::IdentifierExpected,     u"se esperaba un identificador"},
    {CompileError::Type,                   u"error de tipo"},
    {CompileError::LeftParenExpected,      u"se esperaba '('"},
    {CompileError::RightParenExpected,     u"se esperaba ')'"},
    {CompileError::LeftBracketExpected,    u"se esperaba '['"},
    {CompileError::RightBracketExpected,   u"se esperaba ']'"},
    {CompileError::ColonExpected,          u"se esperaba ':'"},
    {CompileError::SemicolonExpected,      u"se esperaba ';'"},
    {CompileError::PeriodExpected,         u"se esperaba '.'"},
    {CompileError::EqualExpected,          u"se esperaba '='"},
    {CompileError::BecomesExpected,        u"se esperaba ':='"},
    {CompileError::ProgramExpected,        u"se esperaba 'program'"},
    {CompileError::OfExpected,             u"se esperaba 'of'"},
    {CompileError::ThenExpected,           u"se esperaba 'then'"},
    {CompileError::UntilExpected,          u"se esperaba 'until' o 'forever'"},
    {CompileError::DoExpected,             u"se esperaba 'do'"},
    {CompileError::ToExpected,             u"se esperaba 'to'"},
    {CompileError::BeginExpected,          u"se esperaba 'begin'"},
    {CompileError::EndExpected,            u"se esperaba 'end'"},
    {CompileError::SelectExpected,         u"se esperaba 'select'"},
    {CompileError::ExportExpected,         u"se esperaba 'export'"},
    {CompileError::ReplicateExpected,      u"se esperaba 'replicate'"},
    {CompileError::ParameterList,          u"error en lista de parámetros"},
    {CompileError::MustBeVarParameter,     u"el parámetro debe pasarse por referencia (var)"},
    {CompileError::ParameterMismatch,      u"la lista de parámetros no coincide con la declaración previa"},
    {CompileError::IllegalCharacter,       u"carácter ilegal"},
    {CompileError::UnexpectedSymbol,       u"símbolo no esperado"},
    {CompileError::StringExpected,         u"se esperaba una cadena"},
    {CompileError::Level,                  u"error de nivel"},
    {CompileError::Number,                 u"error de número"},
    {CompileError::AssignmentNotPermitted, u"asignación no permitida"},
    {CompileError::ExportNotDeclared,      u"procedimiento(s) exportado(s) en un monitor/resource no declarado(s)"},
    {CompileError::MustNotBeVarParameter,  u"el parámetro no puede pasarse por referencia"},
    {CompileError::MalformedEntryCall,     u"llamada de entrada (entry call) con formato erróneo"},
    {CompileError::NotInProcess,           u"no está permitido en un proceso"},
    {CompileError::MustNotBeMapped,        u"este tipo no puede ser mapeado"},
    {CompileError::ExclusiveAlternatives,  u"'timeout', 'terminate' y 'else' son mutuamente exclusivos"},
    {CompileError::MultipleCobegins,       u"múltiples cobegins"},
    {CompileError::ForwardNotResolved,     u"declaracion(es) 'forward' no resuelta(s)"},
    {CompileError::ProvidesNotResolved,    u"declaracion(es) 'provides' no resuelta(s)"},
    {CompileError::VariableExpected,       u"se espera una variable"},
    {CompileError::MissingEntry,           u"faltan entradas declaradas en 'provides'"},
    {CompileError::LabelDuplicated,        u"etiqueta duplicada en 'case'"},
    {CompileError::ProcessInRecord,        u"no se permiten procesos en la definición de campos de registros"},
    {CompileError::SetLiteral,             u"literal inválido de conjunto"},
    {CompileError::ArrayNotProcess,        u"la variable es un array, no un proceso"},
    {CompileError::Subscript,              u"error en la declaración de índices del array"},
    {CompileError::ConstantExpected,       u"se espera una constante"},
    {CompileError::NotProvided,            u"no tiene una declaración 'provides' asociada"},
    {CompileError::ProvidesMismatch,       u"no corresponde con la declaración 'provides'"},
    {CompileError::NestedAccept,           u"'accept' ilegalmente anidado"},
    {CompileError::AcceptInSubprogram,     u"'accept' no permitido en el subprograma"},
    {CompileError::NotInGuardedProcedure,  u"no permitido en un procedimiento con guarda"},
    {CompileError::OnlyInGuardedProcedure, u"sólo permitido en el cuerpo de un procedimiento con guarda"},
    {CompileError::RequeueDestination,     u"el destino debe ser un procedimiento con guarda"},
    {CompileError::OnlyInResource,         u"sólo está permitido en un recurso compartido (resource)"},
    {CompileError::CallWithinResource,     u"llamada no permitida dentro de un recurso"},
});
// clang-format on

static_assert(one_row_each_in_order(texts), "one text for each error, in the order of CompileError");

} // namespace

QString describe(ListedError error) {
    return QString{"Error E%1 (%2): %3"}.arg(error.number).arg(error.line).arg(texts.at(error.number).text);
}

} // namespace zelvan::editor
