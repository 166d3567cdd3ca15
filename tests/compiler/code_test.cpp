/*
 * Compiles small programs in memory and compares the P-code that the listing dumps with the code
 * expected. Each test hands a source to one helper, which turns the dump into a single line of
 * text. Operands are absolute: jumps name an instruction by its place, counted from 0, and
 * variables are named by a level and a cell. One instruction more or less therefore shifts the
 * targets after it, and a change in the declarations shifts the cells.
 */
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

#include <sstream>

namespace zelvan::test {
namespace {

/// The dump of the code, as "mnemonic x y, ..." with an x of 0, or an x and a y of 0, left out.
std::string code_of(const std::string& source) {
    // A source with errors fails the test here, with its listing shown, before the missing code
    // can puzzle anyone.
    const std::string listing = compile(source).listing;
    EXPECT_THAT(listing, testing::Not(testing::HasSubstr("Error diagnostics")));
    std::istringstream rows{listing.substr(listing.find("P-code\n\n") + std::string_view{"P-code\n\n"}.size())};
    std::string code;
    std::string index, mnemonic, x, y, line;
    // Each row is five words, and the last of them, the line, is read but not compared. Reading
    // ends when fewer than five words are left.
    while (rows >> index >> mnemonic >> x >> y >> line) {
        code += (code.empty() ? "" : ", ") + mnemonic;
        if (x != "0")
            code += " " + x;
        // A number standing alone is thus y, and an x is followed by its y even when that is 0: x
        // 0 and y 6 give "jmpiz 6", x 1 and y 0 give "rproc 1 0", and two zeros give the bare
        // mnemonic.
        if (x != "0" || y != "0")
            code += " " + y;
    }
    return code;
}

TEST(Code, OfStatements) {
    // Places to follow when a case changes: in the `if`, jmpiz 6 reaches the else part and jmpuc 9
    // the final stopx. The bare jmpuc of the `while` jumps to 0, its start. The `case` puts its
    // arms at 2 and 3 and the label tests after them, so each case1 names an arm. In the two
    // selects, sel0 has an x of 1 for `pri` and a y of 1 for `terminate`.
    const std::pair<std::string, std::string> cases[] = {
        {"x := -x * 2 / i", "ldadr 1 6, ldval.r 1 6, ldcon.i 2, float, mulop.r, ldval.i 1 5, float, divop.r, negat.r, "
                            "store.r"},
        {"if 1 < x then null else i := 0", "ldcon.i 1, ldval.r 1 6, float 1, rellt.r, jmpiz 6, jmpuc 9, ldadr 1 5, "
                                           "ldcon.i, store.i"},
        {"while i in [] + [1, 2] do", "ldval.i 1 5, ldcon.i, ldcon.i 1, powr2, ldcon.i 2, powr2, iorop.bs, iorop.bs, "
                                      "btest, jmpiz 11, jmpuc"},
        {"for e := red to pred(succ(e)) do", "ldadr 1 7, ldcon.enm, ldval.enm 1 7, hibnd.i 1, stfun.enm 7, lobnd.i 1, "
                                             "stfun.enm 8, for1u.enm 9, for2u.enm 8"},
        {"case 'a' of 'b', 'c': ; 'a': null; end", "ldcon.c 97, jmpuc 4, jmpuc 11, jmpuc 11, ldcon.c 98, case1.c 2, "
                                                   "ldcon.c 99, case1.c 2, ldcon.c 97, case1.c 3, case2"},
        {"m[1, 2].b := m[1][2].a", "ldadr 1 12, ldcon.i 1, ixary.i 1, ldcon.i 2, ixary.i 2, ixrec 1, ldadr 1 12, "
                                   "ldcon.i 1, ixary.i 1, ldcon.i 2, ixary.i 2, rpadr.i, store.i"},
        {"m := m; any := any", "ldadr 1 12, ldadr 1 12, cpblk 8, ldadr 1 5, ldadr 1 5, cpblk"},
        {"writeln('ab', 'cd':3, s, x:1:2, i % 8); readln(x)",
         "ldcon.i 2, wrstr, ldcon.i 2, ldcon.i 3, wrsfm 2, ldadr 1 8, rpadr, wrval, ldval.r 1 6, ldcon.i 1, ldcon.i 2, "
         "w2frm, ldval.i 1 5, ldcon.i 8, wrbas.i, wrlin, ldadr 1 6, rdinp.r, rdlin"},
        {"initial(s, round(1)); c ! 1; c ? i", "ldadr 1 8, ldcon.i 1, float, stfun.i 9, lobnd.i, sinit, ldadr 1 9, "
                                               "ldcon.i 1, chnwr.i 1, ldadr 1 9, ldadr 1 5, chnrd 1"},
        {"pri select when true => c ! 7; or timeout 2; end",
         "sel1, ldcon.b 1, jmpiz 11, ldadr 1 9, ldcon.i 7, sel1 3 0, sel1 4 1, sel1 5 10, ldcon.i, jmpuc 11, jmpuc 20, "
         "ldcon.i, ldcon.i, ldcon.i, ldcon.i 2, sel1 5 18, ldcon.i, jmpuc 19, jmpuc 20, sel0 1 0"},
        {"select for i := 1 to 2 replicate c ? i; or terminate end",
         "sel1, ldadr 1 5, ldcon.i 1, store.i, ldval.i 1 5, ldcon.i 2, relle.i, jmpiz 19, ldadr 1 9, ldadr 1 5, "
         "sel1 3 2, sel1 4 1, sel1 5 15, ldval.i 1 5, jmpuc 17, rep1c.i 1 5, jmpuc 20, ldadr 1 5, rep2c.i 4, sel0 1"},
    };
    // The shared declarations fix the cells used above: i 5, x 6, e 7, s 8, c 9 to 11, and m from
    // 12, with 2 x 2 x 2 = 8 cells, which is the 8 of cpblk. Adding or reordering a variable
    // changes nearly every case.
    for (const auto& [statement, code] : cases)
        EXPECT_EQ(code_of("program p; var i: integer; x: real; e: (red, green, blue); s: semaphore;\n"
                          "c: channel of integer; m: array[1..2, 1..2] of record a, b: integer end;\n"
                          "begin " +
                          statement + " end."),
                  code + ", stopx");
}

// Shows a process passed by value and by reference: for `copy` the call loads the content of s
// with rpadr, for `same` just its address. Inside the client, `copy` is therefore used by its own
// address, ldadr 2 5, and `same` by the address it holds, ldval.adr 2 6. A parameterless call
// elsewhere ends in calls 4; the two parameters here make it 6.
TEST(Code, OfProcessesAndEntries) {
    // Identifiers: 47 server, 48 e, 49 n, 50 client, 51 copy, 52 same, 53 s, 54 c.
    EXPECT_EQ(code_of("program p;\n"
                      "process type server; entry e(n: integer);\n"
                      "begin select accept e(n: integer) do n := 1; else null end end;\n"
                      "process type client(copy: server; var same: server); begin copy.e(1); same.e(2) end;\n"
                      "var s: server; c: client;\n"
                      "begin cobegin c(s, s) coend end."),
              "sel1, ldadr 2 5, ldcon.i, sel1 3 3, sel1 4 1, sel1 5 8, ldcon.i, jmpuc 16, "
              "ldadr 2 5, acpt1 1, ldadr 2 8, ldcon.i 1, store.i, ldadr 2 5, acpt2 1, jmpuc 17, sel0 2, rproc 1 0, "
              "ldadr 2 5, ldcon.adr 5, ldcon.i 1, ecall 1, ldval.adr 2 6, ldcon.adr 5, ldcon.i 2, ecall 1, rproc 1 0, "
              "cobeg, mkstk 1 50, ldadr 1 6, procv, ldadr 1 5, rpadr, ldadr 1 5, calls 1 6, coend, stopx");
}

// The number of prcnd is the place where a resource's guards begin: 0 for a, 13 for b. The requeue
// evaluates b's guards before it enters a, and a's after the call. The call of b.h from the main
// program ends with prcnd and prxit, while that of m.q needs only exmon.
TEST(Code, OfResourcesAndMonitors) {
    // Cells: a 5..7, the queue of g 8, b 9..11, the queue of h 12, m 13..14. Identifiers: 48 g, 51 h, 54 q.
    EXPECT_EQ(code_of("program p;\n"
                      "resource a; export g; guarded procedure g when true; forward;\n"
                      "  guarded procedure g; begin end; end;\n"
                      "resource b; export h; guarded procedure h when false; begin requeue a.g end; end;\n"
                      "monitor m; export q; procedure q; begin end; begin m.q end;\n"
                      "begin b.h; m.q end."),
              "ldcon.b 1, prjmp 5, jmpiz 4, ldadr 1 8, jmpuc 12, jmpiz 7, jmpuc 10, prcnd, ldadr 1 8, prslp, "
              "jmpuc 11, rproc, prsel, "
              "ldcon.b, prjmp 18, jmpiz 17, ldadr 1 12, jmpuc 33, jmpiz 20, jmpuc 23, prcnd 13, ldadr 1 12, prslp, "
              "prcnd 13, ldadr 1 5, enmon, mkstk 48, calls 4, updis 2 3, prcnd, prxit 1 0, rproc, rproc, prsel, "
              "rproc, prsel, mkstk 54, calls 4, mretn, "
              "mexec 36, ldadr 1 9, enmon, mkstk 51, calls 4, prcnd 13, prxit, "
              "ldadr 1 13, enmon, mkstk 54, calls 4, exmon, stopx");
}

// In g, the body of q stands at 22 and the statements begin at 23, so both jumps, at 17 and at 21,
// name 23. For h, whose body comes later, the two ways meet at 10, which jumps to 30, past the
// code of f at 26 to 29.
TEST(Code, OfGuardedProceduresWhoseBodiesDeclareRoutines) {
    // Cells: r 5..7, the queue of h 8, the queue of g 9. Identifiers: 48 h, 50 g, 52 q.
    // Both the caller admitted at once and the one let out of the queue must reach the statements.
    EXPECT_EQ(code_of("program p;\n"
                      "resource r; export g, h; guarded procedure h when true; forward;\n"
                      "  guarded procedure g when true; procedure q; begin end; begin q end;\n"
                      "  guarded procedure h; function f: integer; begin f := 1 end; begin end;\n"
                      "end;\n"
                      "begin r.g end."),
              "ldcon.b 1, prjmp 5, jmpiz 4, ldadr 1 8, jmpuc 11, jmpiz 7, jmpuc 10, prcnd, ldadr 1 8, prslp, jmpuc 30, "
              "ldcon.b 1, prjmp 16, jmpiz 15, ldadr 1 9, jmpuc 31, jmpiz 18, jmpuc 23, prcnd, ldadr 1 9, prslp, "
              "jmpuc 23, rproc, mkstk 52, calls 4, rproc, "
              "ldadr 4 0, ldcon.i 1, store.i, rfunc.i, rproc, prsel, "
              "ldadr 1 5, enmon, mkstk 50, calls 4, prcnd, prxit, stopx");
}

TEST(Code, OfMappedIdentifiers) {
    // The mapped i takes no cell: its address is the constant 100, and s and c get cells 5 and 6.
    // Mapping also shows in x, as chnrd 4 1 here stands against the plain chnrd 1 of an ordinary
    // channel.
    EXPECT_EQ(code_of("program p; var i at 100: integer; s at 2: semaphore; c at 3: channel of integer;\n"
                      "process q; entry e at 4; entry f at 5; begin accept e do null end;\n"
                      "begin i := i; wait(s); c ? i end."),
              "enmap 3, enmap 2, ldadr 2 5, acpt1 4 0, ldadr 2 5, acpt2 4 0, rproc 1 0, "
              "ldcon.adr 100, ldcon.adr 100, rpadr.i, store.i, ldadr 1 5, swait 1 0, "
              "ldadr 1 6, ldcon.adr 100, chnrd 4 1, stopx");
}

} // namespace
} // namespace zelvan::test
