#include "editor/language/error_texts.h"

#include <array>

namespace zelvan::editor {
namespace {

// By the compiler's error numbers.
constexpr auto texts = std::to_array<QStringView>({
    /*  0 */ u"identificador no declarado",
    /*  1 */ u"identificador duplicado",
    /*  2 */ u"se esperaba un identificador",
    /*  3 */ u"error de tipo",
    /*  4 */ u"se esperaba '('",
    /*  5 */ u"se esperaba ')'",
    /*  6 */ u"se esperaba '['",
    /*  7 */ u"se esperaba ']'",
    /*  8 */ u"se esperaba ':'",
    /*  9 */ u"se esperaba ';'",
    /* 10 */ u"se esperaba '.'",
    /* 11 */ u"se esperaba '='",
    /* 12 */ u"se esperaba ':='",
    /* 13 */ u"se esperaba 'program'",
    /* 14 */ u"se esperaba 'of'",
    /* 15 */ u"se esperaba 'then'",
    /* 16 */ u"se esperaba 'until' o 'forever'",
    /* 17 */ u"se esperaba 'do'",
    /* 18 */ u"se esperaba 'to'",
    /* 19 */ u"se esperaba 'begin'",
    /* 20 */ u"se esperaba 'end'",
    /* 21 */ u"se esperaba 'select'",
    /* 22 */ u"se esperaba 'export'",
    /* 23 */ u"se esperaba 'replicate'",
    /* 24 */ u"error en lista de parámetros",
    /* 25 */ u"el parámetro debe pasarse por referencia (var)",
    /* 26 */ u"la lista de parámetros no coincide con la declaración previa",
    /* 27 */ u"carácter ilegal",
    /* 28 */ u"símbolo no esperado",
    /* 29 */ u"se esperaba una cadena",
    /* 30 */ u"error de nivel",
    /* 31 */ u"error de número",
    /* 32 */ u"asignación no permitida",
    /* 33 */ u"procedimiento(s) exportado(s) en un monitor/resource no declarado(s)",
    /* 34 */ u"el parámetro no puede pasarse por referencia",
    /* 35 */ u"llamada de entrada (entry call) con formato erróneo",
    /* 36 */ u"no está permitido en un proceso",
    /* 37 */ u"este tipo no puede ser mapeado",
    /* 38 */ u"'timeout', 'terminate' y 'else' son mutuamente exclusivos",
    /* 39 */ u"múltiples cobegins",
    /* 40 */ u"declaracion(es) 'forward' no resuelta(s)",
    /* 41 */ u"declaracion(es) 'provides' no resuelta(s)",
    /* 42 */ u"se espera una variable",
    /* 43 */ u"faltan entradas declaradas en 'provides'",
    /* 44 */ u"etiqueta duplicada en 'case'",
    /* 45 */ u"no se permiten procesos en la definición de campos de registros",
    /* 46 */ u"literal inválido de conjunto",
    /* 47 */ u"la variable es un array, no un proceso",
    /* 48 */ u"error en la declaración de índices del array",
    /* 49 */ u"se espera una constante",
    /* 50 */ u"no tiene una declaración 'provides' asociada",
    /* 51 */ u"no corresponde con la declaración 'provides'",
    /* 52 */ u"'accept' ilegalmente anidado",
    /* 53 */ u"'accept' no permitido en el subprograma",
    /* 54 */ u"no permitido en un procedimiento con guarda",
    /* 55 */ u"sólo permitido en el cuerpo de un procedimiento con guarda",
    /* 56 */ u"el destino debe ser un procedimiento con guarda",
    /* 57 */ u"sólo está permitido en un recurso compartido (resource)",
    /* 58 */ u"llamada no permitida dentro de un recurso",
});
static_assert(texts.size() == contract::listing::error_count);

} // namespace

QString describe(ListedError error) {
    return QString{"Error E%1 (%2): %3"}.arg(error.number).arg(error.line).arg(texts.at(error.number));
}

} // namespace zelvan::editor
