// The operation codes of the object file, and the small numberings that their operands use.
#pragma once

#include "pcode/word.h"

#include <cstdint>

namespace zelvan {

/// Each comment gives the stack before and after, top last; x and y are the instruction's operands.
/// A number that is left out here is never written, and executes as the next one that is named.
enum class Opcode : std::uint16_t {
    ldadr = 0,    // -> address of the variable at level x, offset y
    ldval = 1,    // -> the value of the variable at level x, offset y
    ldind = 2,    // -> the value that the var parameter at level x, offset y points to
    updis = 3,    // follows a call from level y of a routine at level x; the return restored the display
    cobeg = 4,    // opens the block that starts the processes
    coend = 5,    // the main program waits, the processes run
    swait = 6,    // semaphore -> ; x = 1 for one mapped to an address, and such a program gets no object file
    signl = 7,    // semaphore ->
    stfun = 8,    // [argument] -> result of standard function y
    ixrec = 9,    // record -> its field at offset y
    jmpuc = 10,   // go to y
    jmpiz = 11,   // condition -> ; go to y if it is false
    case1 = 12,   // selector label -> selector; if they are equal -> , and go to y
    case2 = 13,   // selector -> halts, for no label matched
    for1u = 14,   // variable first last -> the same; if the range is empty -> , and go to y
    for2u = 15,   // variable first last -> the same, and go to y; after the last round ->
    mkstk = 18,   // -> frame header for routine y; x = 1 begins a process start
    calls = 19,   // header arguments -> frame; y + 1 cells are pushed already; x = 1 completes a process start
    ixary = 21,   // array index -> element; y is the array's table entry
    ldblk = 22,   // address -> the y cells there
    cpblk = 23,   // destination source -> ; copies y cells
    ldcon = 24,   // -> y
    ldcon_r = 25, // -> real constant y
    float_ = 26,  // the integer y cells below the top becomes a real
    rdinp = 27,   // variable -> ; reads a value of kind y
    wrstr = 28,   // length [width if x = 1] -> ; writes the string that begins at y
    wrval = 29,   // value -> ; writes it as kind y
    wrfrm = 30,   // value width ->
    stopx = 31,   // the program ends normally
    rproc = 32,   // frame -> ; x = 1 ends a process body, unread: the outermost frame of a process ends it
    rfunc = 33,   // frame -> result
    rpadr = 34,   // address -> the value there
    notop = 35,   // boolean -> boolean
    negat = 36,   // number -> number; y = 1 for a real
    w2frm = 37,   // real width decimals ->
    store = 38,   // variable value ->

    // a b -> result
    releq_r = 39,
    relne_r = 40,
    rellt_r = 41,
    relle_r = 42,
    relgt_r = 43,
    relge_r = 44,
    releq_i = 45,
    relne_i = 46,
    rellt_i = 47,
    relle_i = 48,
    relgt_i = 49,
    relge_i = 50,
    iorop_b = 51,
    addop_i = 52,
    subop_i = 53,
    addop_r = 54,
    subop_r = 55,
    andop_b = 56,
    mulop_i = 57,
    divop_i = 58,
    modop = 59,
    mulop_r = 60,
    divop_r = 61,

    rdlin = 62,  // skips the rest of the input line
    wrlin = 63,  // ends the output line
    sel0 = 64,   // sentinel records -> ; x = 1 for pri, y is the SelectMode
    chnwr = 65,  // channel value -> ; with x = 1 the value is the address of y cells
    chnrd = 66,  // channel variable -> ; receives y cells
    delay = 67,  // condition ->
    resum = 68,  // condition ->
    enmon = 69,  // unit -> the unit the process was in before
    exmon = 70,  // that earlier unit ->
    mexec = 71,  // -> return index; go to the initialisation body y
    mretn = 72,  // return index ->
    lobnd = 74,  // value -> value; halts if it is below y
    hibnd = 75,  // value -> value; halts if it is above y
    slabl = 78,  // a mark without effect
    prefr = 96,  // priority -> ; priorities have no effect
    sleep = 97,  // seconds ->
    procv = 98,  // process variable -> ; it names the process being started
    ecall = 99,  // process variable, entry offset, y cells of arguments ->
    acpt1 = 100, // entry -> ; waits for a caller and takes its y cells of arguments
    acpt2 = 101, // entry -> ; lets the caller go on
    rep1c = 102, // the variable at level x, offset y gets the chosen replicator value
    rep2c = 103, // variable -> ; steps it and goes to y
    powr2 = 104, // element -> the bitset that holds it alone
    btest = 105, // element bitset -> boolean
    enmap = 106, // maps an entry to an address; such a program gets no object file; executes as wrbas
    wrbas = 107, // value base ->

    // bitset bitset -> result
    releq_bs = 112,
    relne_bs = 113,
    rellt_bs = 114,
    relle_bs = 115,
    relgt_bs = 116,
    relge_bs = 117,
    iorop_bs = 118,
    subop_bs = 119,
    andop_bs = 120,

    sinit = 121, // semaphore value ->
    prjmp = 129, // go to y, unless the guards are being re-evaluated
    prsel = 130, // return index, sentinel, open guard queues -> ; passes the resource on
    prslp = 131, // guard queue -> ; waits in it
    prxit = 132, // earlier unit -> ; x = 1 after a requeue, which has left the first resource already
    prcnd = 133, // -> return index, sentinel; go to the guard chain y
};

/// The y of stfun, and the adr of a predeclared function.
enum class StandardFunction : Word {
    Abs = 0,
    AbsReal = 1,
    Sqr = 2,
    SqrReal = 3,
    Odd = 4,
    Chr = 5,
    Ord = 6,
    Succ = 7,
    Pred = 8,
    Round = 9,
    Trunc = 10,
    Sin = 11,
    Cos = 12,
    Exp = 13,
    Ln = 14,
    Sqrt = 15,
    Arctan = 16,
    Eof = 17,
    Eoln = 18,
    Random = 19,
    Empty = 20,
    Bits = 21,
    Int = 24,
    Clock = 25,
};

/// The y of rdinp, wrval and wrfrm.
enum class ValueKind : Word { Integer = 1, Boolean = 2, Char = 3, Real = 4, Bitset = 5 };

/// The y of sel0: what a select does when no alternative is ready.
enum class SelectMode : Word { Plain = 0, Terminate = 1, Else = 2 };

/// The third cell of the record that a select pushes for an open alternative.
enum class AlternativeKind : Word { WriteValue = 0, WriteBlock = 1, Read = 2, Accept = 3 };

/// Lies under the records of a select, and under the open queues of a guard chain.
inline constexpr Word sentinel = -1;

} // namespace zelvan
