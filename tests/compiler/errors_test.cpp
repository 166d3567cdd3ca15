// Each case is a program with "~n" written after every character under which error n must be marked.
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

namespace zelvan::test {
namespace {

/// Compiles the bare program, and writes the marks of its listing back into the text.
std::string remarked(const std::string& marked) {
    // The number and address before each source line, as in "    1     0 ", take 12 characters,
    // and the lines of marks keep the same columns.
    constexpr std::size_t text_column = 12;
    static const std::regex annotation{R"(~\d+)"};
    // A blank may stand between the caret and its number; only the digits are captured.
    static const std::regex caret{R"(\^ ?(\d+))"};
    // The annotations come out first, so the compiler reads plain source. A case therefore cannot
    // hold a tilde followed by a digit as part of its own program.
    const std::string listing = compile(std::regex_replace(marked, annotation, "")).listing;

    std::istringstream lines{listing.substr(listing.find("    1     0 "))};
    std::string text;
    // Where the latest source line begins in the text, moved on by the length of each annotation
    // put into that line, because an insertion pushes everything after it to the right.
    std::size_t line_start = 0;
    for (std::string line; std::getline(lines, line) && !line.empty();) {
        if (!line.starts_with('*')) {
            line_start = text.size();
            text += line.substr(text_column) + "\n";
            continue;
        }
        for (std::sregex_iterator mark{line.begin(), line.end(), caret}, end; mark != end; ++mark) {
            const std::string number = "~" + mark->str(1);
            // For "var c: condition;~30" the caret stands at column 28 of the listing, and 28 - 12
            // + 1 = 17 puts the annotation right after the semicolon, the 17th character. A caret
            // at column 11 gives 0, the very start of the line.
            text.insert(line_start + mark->position() - text_column + 1, number);
            line_start += number.size();
        }
    }
    return text;
}

// The comparison works in both directions: a missing mark fails, and so does one that the case
// does not announce. Whatever has no annotation, including the text before and after the case,
// must therefore be accepted without a mark.
void expect_marks(const std::string& before, std::initializer_list<std::string> cases, const std::string& after) {
    for (const std::string& marked : cases) {
        // The last newline is needed because remarked() ends every line with one.
        const std::string program = std::string{before}.append("\n").append(marked).append("\n").append(after) + "\n";
        EXPECT_EQ(remarked(program), program);
    }
}

void expect_in_declarations(std::initializer_list<std::string> cases) {
    expect_marks("program p;", cases, "begin end.");
}

// The case stands among these declarations, and many marks depend on their details: a and a2 have
// equal arrays written out separately, ch carries reals, own is not exported, and blue is a value
// of an enumeration inside r, not a field. The text after the case supplies a semicolon, so a case
// may end without one.
void expect_in_statements(std::initializer_list<std::string> cases) {
    expect_marks("program p; const k = 1; type colour = (red, green); size = (small, big);\n"
                 "var i, j: integer; x: real; b: boolean; c: colour; s: semaphore; set: bitset;\n"
                 "  a: array[1..2] of integer; a2: array[1..2] of integer; ch: channel of real;\n"
                 "  r: record f: integer; shade: (blue, black); hue: colour end;\n"
                 "procedure two(m: integer; var n: integer); begin end;\n"
                 "function f: integer; begin end;\n"
                 "monitor m; export pub, fun; procedure pub; begin end; procedure own; begin end;\n"
                 "  function fun: integer; begin end; end;\n"
                 "process type pt; entry e(n: integer); begin end;\n"
                 "var q: pt; qs: array[1..2] of pt;\n"
                 "begin",
                 cases, "; end.");
}

TEST(Errors, InSymbols) {
    // The 81 zeros are marked for their length, since their value is 0. The unclosed string is
    // marked at the start of the following line. In the last case a comment opened by either sign
    // may be closed by the other, and "(*)" does not close itself, so what remains is "i := 1 +
    // 2".
    expect_in_statements({
        "i := 32767; i := 32768~31; i := 16#ffff; i := 16#8000~31; i := 16#10000~31",
        "i := 10#5~31; i := 2#102~31; i := 8#177777",
        "i := " + std::string(81, '0') + "~31",
        "x := 1e37; x := 1e38~31; x := 1.0e38; x := 9.99e39~31; x := 0.5e-40",
        "x := 1.~31 ; x := 1.e5~31; x := 1e~31; x := 1e-32768~31",
        "write(''~29); write('it''s', '''')",
        "write('open\n~29)",
        "i := (* a } 1 { b *) + (*) c **) 2; i _~27:= 3",
    });
}

TEST(Errors, InTheFrameOfTheProgram) {
    // These are whole programs, compared without expect_marks(), so each must bring its own final
    // newline.
    for (const std::string program : {
             "p~13     ; begin end.\n",
             "program ;~2 begin end.\n",
             "program p; forward.~28\n",
             "program p(~28input); begin end.\n",
             "program p; begin end begin~10\n",
             "program p; begin repeat null end~16.\n",
             "program p; begin case 1:~14 end.\n",
             "program p; procedure q; begin null; procedure~20 r; begin end; begin end.\n",
         })
        EXPECT_EQ(remarked(program), program);
}

TEST(Errors, InConstantsAndTypes) {
    // An array of 32767 characters passes and one of 0..32767, which is 32768, does not. The same
    // bound holds for sums: t with 20000 is accepted by itself, but a record with two of them
    // needs 40000 and is marked at its end. A name used in its own declaration, as in "n = n", is
    // marked too.
    expect_in_declarations({
        "const a = 1; a~1 = 2; b 3~11; c = integer~49; d = -true~3; e = nope~0;",
        "const n = n~49; m = -'x'~28;",
        "type t = array 1.~6.2] of char; u = array[1..2 of~7 char; v = array[1..2] char~14;",
        "type t = array[1 2~28]    of char;",
        "type t = array[2..1]~48 of char; u = array[1..'z']~3 of char; v = maxint~3; w = w~3;",
        "type t = array[1.5..~3    2.5] of char; e = (a, b;~5 c = channel char~14;",
        "type t = record a: integer b~9: char; c real~8 end;",
        "process type pt; begin end; type t = record f: array[1..2] of pt end~45;",
        "type t = array[1..32767] of char; u = array[0..32767] of char;~48",
        "type t = array[-maxint..maxint, 1..32767] of char;~48",
        "type t = array[1..20000] of char; r = record a, b: t end~48;",
        "type r = record a at offset -1: char end~48; s = record a at 1~28   : char end;",
    });
}

TEST(Errors, InVariablesAndRoutines) {
    // The array of 32762 is accepted by itself and the mark falls on b, so the variables of a
    // block are limited together. A semaphore is refused inside a procedure, though the shared
    // declarations for statements have one at program level. After "const q" the refused procedure
    // q leaves the constant in place, so "n := q" draws no second mark.
    expect_in_declarations({
        "var a: array[1..32762] of char; b: char;~48",
        "var any~1: integer; a, :~2 char; b at true:~3 char; c at 1: array[1..2] of semaphore;~37",
        "var c: condition;~30 procedure q; var s: semaphore;~30 begin end;",
        "procedure q(s: semaphore)~25; begin end; procedure r(1~24); begin end;",
        "function f;~8 begin end; function g: bitset;~3 begin end;",
        "procedure q; forward; procedure q; forward;~28 procedure q; begin end;",
        "procedure q; forward; function q~1; begin end;",
        "const q = 1; procedure q~1(n: integer); begin n := q end;",
        "procedure q(var i: integer); begin for i~34 := 1 to 2 do end;",
        "procedure q; begin cobegin~30 coend end; guarded~57 procedure r; begin end;",
        "function f: integer; procedure q; begin f :=~3 1 end; begin end;",
    });
    // The case brings its own "begin", because a body still owed to a forward procedure or an
    // announced process is marked only there.
    expect_marks("program p;", {"procedure q; forward; begin~40", "process q provides end; begin~41"}, "end.");
}

TEST(Errors, InProcesses) {
    const std::string announced = "process q(n: integer) provides entry e(var c: char); entry f; end;\n";
    // The first case keeps to the announcement and has no marks, although its entries come in the
    // other order. The next two depart from it: a changed name or a lost "var" is marked at the
    // parameter, an entry left out at "begin", and an extra entry where it is declared.
    expect_in_declarations({
        announced + "process q(n: integer); entry f; entry e(var c: char); begin end;",
        announced + "process q(m: integer)~26; entry e(c: char)~26; begin~43 end;",
        announced + "process q;~24 entry e(var c: maxint~28); entry f at 1;~51 entry g;~50 begin end;",
        announced + "process type q~1(n: integer); entry e(var c: char); entry f; begin end;",
        "process q; process~36 r; begin end; begin end; procedure s; process~30 t; begin end; begin end;",
        "var s: semaphore; process q; begin initial(~36s, 1) end;",
        "process q; entry e; procedure r; begin accept~53 e do null end; begin end;",
        "process q; entry e; entry f; begin accept e do accept f do accept e do~52 null end;",
        "process q; entry e(n: integer); begin accept e do~24 null; accept q do~3 null; accept z do~0 null end;",
        "process q; entry e; entry f; begin e :=~32 f; q;~35 q.z~0; q.e(1~24) end;",
        "process q; entry e; begin select accept e do null or~9 terminate end end;",
        "process q; entry e; var i: integer;\n"
        "begin select for i := 1 to 2 replicate accept~28 e do null; end end;",
    });
}

TEST(Errors, InMonitorsAndResources) {
    // An exported name without a procedure is marked only at the closing "end". A guard cannot see
    // the parameters of its own procedure, so n is unknown there. A guarded procedure may not call
    // itself, whether as g or as r.g, and requeue needs a guarded procedure both around it and as
    // its target.
    expect_in_declarations({
        "monitor m; procedure~22 q; begin end; end;",
        "monitor m; export q, r; procedure q; begin end; end~33;",
        "monitor m; export q; procedure q; forward; procedure q~1; begin end; end;",
        "monitor m; export q; procedure r; procedure q~30; begin end; begin end; end;",
        "monitor m; export f, q; function f: integer; begin end; procedure q; begin f;~3 end; end;",
        "monitor m; export g; guarded~57 procedure g when true; begin end; end;",
        "resource r; export g; var c: condition;~30 guarded procedure g when 1;~3 begin end; end;",
        "resource r; export g; guarded procedure g(n: boolean) when n~0     ;~3 begin end; end;",
        "resource r; export g; guarded procedure g when true;\n"
        "  guarded~54 procedure h when true; begin end; begin g;~58 r.g~58 end; end;",
        "resource r; export q; procedure q; begin requeue~55 q end;\n"
        "  guarded procedure g when true; begin requeue q~56; requeue r.z~0; requeue any~3 end; end;",
        "resource r; export q; const g = 1; procedure q; begin end; guarded procedure g;~1 begin end; end;",
    });
}

TEST(Errors, InStatements) {
    // Assigning a2 to a is refused although both are array[1..2] of integer: each written-out type
    // is distinct. An integer may go into a real, but not the reverse. A second cobegin is refused
    // even when empty, and so is one inside a loop.
    expect_in_statements({
        "i =~12 1; i := 2.5;~3 x := 1; c := small;~3 a := a2;~3 s :=~32 s",
        "k :=~28 1; integer;~28 pt;~42 f :=~3 1",
        "if i then~3 null; if b do~15",
        "while b begin~17 end",
        "case x of~3 end; case c of red: ; small:~3 ; green, red:~44 end",
        "for k~42 := 1 to 2 do; for x~3 := 1 to 2 do; for c := red to big do~3; for i := 1 do~18",
        "null if~9 b then",
        "cobegin q; qs;~47 coend; cobegin~39 coend",
        "repeat cobegin~39 coend forever",
        "q.e(~30   1)",
        "m.pub; m.own~0; m pub~10; m.;~2 m.fun~3",
        "two(1, j); two(1);~24 two(1, j, 3~24); two(x,~3 j); two(1, 2~2); two(1, k)~24; two(1, x)~3",
        "read(b)~3; read(k)~42; write(c)~3; write(i:1:~3  2); write(x %~3 16); write(i % 16:~5  2)",
        "wait;~4 wait(i)~3; delay(s)~3; initial(s)~28; sleep(x)~3",
    });
}

TEST(Errors, InExpressions) {
    // An unknown name does not silence the rest of its statement: "nope" is marked, and so is the
    // product with true. But "r.blue = 1" gets a single mark, as the comparison with an unknown
    // operand adds none.
    expect_in_statements({
        "i := nope~0 + 1 * true;~3 i := 7 div 2.0;~3 b := -b;~3 b := c = small;~3 b := a = a;~3",
        "b := 'a' in set;~3 set := set and set;~3 set := [1, true]~46; set := [1;~7 i := (1;~5",
        "i := a['x']~3; i := i[1]~3; i := i.f~3; i := r.g~0; i := r.;~2",
        "b := r.hue = red; b := r.blue~0 = 1",
        "i := ord(x)~3; i := abs 1~4   );",
        "c := succ(red); i := ord(succ(succ(x)~3))",
        "i := 1 j~28",
        "select ch ? x; else i := 1 j~28 end",
    });
}

TEST(Errors, InChannelsAndSelect) {
    // A channel is stricter than an assignment: "x := 1" is accepted, while sending 1 over a
    // channel of reals is not. Terminate excludes both timeout and else, and the mark falls on
    // whichever of the pair comes second.
    expect_in_statements({
        "ch ! 1;~3 ch ? i;~3 ch ? k~42; ch ? 1~2; ch :=~28 1",
        "pri timeout~21 1; end",
        "select when i =>~3 ch ? x; or i ?~3 j; or timeout x;~3 end",
        "select timeout 1; or terminate~38 end; select terminate; else~38 end",
        "select when b => terminate~28 end",
        "select for i := 1 to 2 when~23 b => ch ? x; end",
        "select ch ? x; until~9 b end",
    });
}

} // namespace
} // namespace zelvan::test
