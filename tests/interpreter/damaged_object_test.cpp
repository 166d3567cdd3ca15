// Object files that the compiler would never write.
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

using enum Opcode;
using interpreter::HaltCode;
using interpreter::MalformedProgram;

// Operands that a case leaves out are 0, so {rproc} is the opcode with x and y both 0.
struct Step {
    Opcode opcode;
    int x = 0;
    int y = 0;
};

/// A program of these instructions and a stopx, with ten cells of variables from offset 5.
ObjRecord assembled(const std::vector<Step>& steps) {
    // Compiling a real program first supplies the identifier and array tables. The steps then
    // overwrite the start of its code and work on the cells of a: offset 5 is a[1], offset 6 is
    // a[2].
    ObjRecord record = object_of("program p; var a: array[1..10] of integer; begin end.");
    std::size_t index = 0;
    for (const auto& [opcode, x, y] : steps)
        record.code.at(index++) = {opcode, static_cast<std::int8_t>(x), 0, to_word(y), 0};
    record.code.at(index).opcode = stopx;
    return record;
}

TEST(DamagedObject, CodeThatLeadsOutsideTheMachineIsRefused) {
    // The last two cases store 21 in a[1] and hand that cell to resum and ecall, so the bad value
    // comes from memory and not from an operand.
    const std::vector<Step> cases[] = {
        {{Opcode{134}}},
        {{jmpuc, 0, 2001}},
        {{jmpuc, 0, 100}},
        {{ldval, 8, 5}},
        {{ldval, 1, 5001}},
        {{ldcon, 0, 0}, {rpadr}},
        {{ldcon_r, 0, 51}},
        {{ldcon, 0, 5}, {ldcon, 0, 1}, {ixary, 0, 21}},
        {{ldcon, 0, 5}, {ldblk, 0, -1}},
        {{ldcon, 0, 2}, {wrstr, 0, 1501}},
        {{ldcon, 0, 0}, {stfun, 0, 26}},
        {{mkstk, 0, 151}},
        {{calls, 1, 4}},
        {{rproc}},
        {{sel0}},
        {{exmon}},
        {{ldadr, 1, 5}, {ldcon, 0, 21}, {store}, {ldadr, 1, 5}, {resum}},
        {{ldadr, 1, 5}, {ldcon, 0, 21}, {store}, {ldadr, 1, 5}, {ldcon, 0, 5}, {ecall}},
    };
    // The loop must bind by reference, because the case number is worked out from the element's
    // address.
    for (const std::vector<Step>& steps : cases)
        EXPECT_THROW(run(assembled(steps)), MalformedProgram) << "case " << &steps - cases;
}

TEST(DamagedObject, TablesThatGoRoundInCirclesDoNotHangTheReport) {
    // The wait on a[2], which holds 0, never ends, so the report has to look up a name for offset
    // 6 in the tables damaged below.
    const ObjRecord waiting = assembled({{ldadr, 1, 6}, {swait}});
    ObjRecord circular_chain = waiting;
    circular_chain.identifiers[46].link = 47;
    EXPECT_THROW(run(circular_chain), MalformedProgram);

    // References count from 1, so elemref 1 in arrays[0] leads back to the same entry, as link 47
    // does in identifiers[46].
    ObjRecord array_of_itself = waiting;
    array_of_itself.arrays[0].elemtype = TypeCode::Array;
    array_of_itself.arrays[0].elemref = 1;
    EXPECT_THROW(run(array_of_itself), MalformedProgram);

    ObjRecord empty_elements = waiting;
    empty_elements.arrays[0].elemsize = 0;
    EXPECT_THAT(run(empty_elements).report, testing::HasSubstr("suspended on:\n\na?\n"));
}

TEST(DamagedObject, OddButHarmlessCodeRuns) {
    // 90 stands for prefr, 77 for a mark, 108 for the equality of bitsets.
    EXPECT_EQ(run(assembled({{ldcon, 0, 3},
                             {ldcon, 0, 3},
                             {ldcon, 0, 9},
                             {Opcode{90}},
                             {Opcode{77}},
                             {Opcode{108}},
                             {wrval, 0, 2}}))
                  .output,
              "TRUE");
    // 16 bits hold no +32768, so -32768 comes out of negat and stfun 0 unchanged.
    EXPECT_EQ(run(assembled({{ldcon, 0, -32768}, {negat}, {stfun, 0, 0}, {wrval}})).output, "        -32768");
    EXPECT_EQ(run(assembled({{ldcon, 0, -32768}, {ldcon, 0, -1}, {divop_i}})).haltcode, HaltCode::ArithmeticOverflow);
    // A stored -1 halts the run in the ordinary way, where the 21 above is refused as malformed.
    EXPECT_EQ(run(assembled({{ldadr, 1, 5}, {ldcon, 0, -1}, {store}, {ldadr, 1, 5}, {ldcon, 0, 5}, {ecall}})).haltcode,
              HaltCode::NoUniqueName);
}

} // namespace
} // namespace zelvan::test
