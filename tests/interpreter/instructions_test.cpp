// What single statements print, and how they halt.
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

using enum interpreter::HaltCode;

// The members stand in the order in which the case tables list them and expect_all unpacks them. A
// case that gives no halt code must end normally.
struct Case {
    std::string statements;
    std::string output;
    interpreter::HaltCode haltcode = NormalEnd;
};

// The statements share one fixed set of variables, which start at zero: x prints as 0.0 and s
// begins with a count of 0. The bounds -1..1 of a let an index fail on either side. Without an
// input argument the program finds an empty console.
Outcome run_statements(const std::string& statements, const std::string& input = {}) {
    return run(object_of("program p; var i, j: integer; x: real; c: char; e: (red, green); s: semaphore;\n"
                         "a: array[-1..1] of integer;\nbegin\n" +
                         statements + "\nend."),
               {.input = input});
}

void expect_all(std::initializer_list<Case> cases) {
    // Both checks are EXPECTs that carry the statements as their message, so one failing case
    // names itself and the later ones still run.
    for (const auto& [statements, output, haltcode] : cases) {
        const Outcome outcome = run_statements(statements);
        EXPECT_EQ(outcome.output, output) << statements;
        EXPECT_EQ(outcome.haltcode, haltcode) << statements;
    }
}

void expect_halt(interpreter::HaltCode haltcode, std::initializer_list<std::string> cases) {
    for (const std::string& statements : cases)
        EXPECT_EQ(run_statements(statements).haltcode, haltcode) << statements;
}

TEST(Instructions, Compute) {
    // Integer division truncates towards zero and mod takes the sign of the dividend: 7 div (-2)
    // is -3, 7 mod (-2) is 1 and (-7) mod 2 is -1. Halves round to the even neighbour, 2.5 to 2
    // and 3.5 to 4. Bitsets print element 7 first, and int([3, 7]) is 8 + 128 = 136. In the last
    // case an empty for loop leaves i at 9, and a loop up to maxint ends without stepping past
    // 32767.
    expect_all({
        {"write(7 div (-2):3, 7 mod (-2):3, (-7) mod 2:3, 181 * 181:6, 32767 + (-1):6)", " -3  1 -1 32761 32766"},
        {"x := 2.5; write(-x:5:1, 7 / 2:5:1, 1 - x:5:1, x * x:5:2, 0.5 * 1.0e38:8)", " -2.5  3.5 -1.5 6.25 5.0E+37"},
        {"write(round(2.5):3, round(3.5):3, round(-2.5):3, round(32767.4):6, trunc(-32767.9):7)",
         "  2  4 -2 32767 -32767"},
        {"write(abs(-3):2, abs(-1.5):4:1, sqr(-3):2, sqr(1.5):5:2, odd(-3), odd(4))", " 3 1.5 9 2.25TRUEFALSE"},
        {"write(sin(0):4:1, cos(0):4:1, exp(1):6:3, ln(1):4:1, sqrt(2):6:3, 4 * arctan(1):6:3)",
         " 0.0 1.0 2.718 0.0 1.414 3.142"},
        {"write(succ('a'), pred(true), ord(succ(red)):1, chr(65), random(0):1)", "bFALSE1A0"},
        {"write(1 = 2:1, 1 <> 2:1, 1 < 1:1, 1 <= 1:1, 2 > 1:1, 1 >= 2:1)", "FTFTTF"},
        {"write(1 = 1.0:1, 1.0 <> 1:1, -2.0 < -1.0:1, 1.5 <= 1:1, 1.5 > 1:1, 1.0 >= 1:1)", "TFTFTT"},
        {"write([1] = [1]:1, [1] <> []:1, [1] < [1]:1, [1] <= [1, 2]:1, [1, 2] > [2]:1, [1] >= [2]:1)", "TTFTTF"},
        {"write([0] + [7], ' ', [1, 2] - [2, 3], ' ', [1, 2] * [2, 3], 2 in bits(5), int([3, 7]):4)",
         "10000001 00000010 00000100TRUE 136"},
        {"write(true and not true, false or true)", "FALSETRUE"},
        {"i := 9; for i := 5 to 1 do write('never'); for j := 32766 to maxint do write(j:6); write(i:2)",
         " 32766 32767 9"},
    });
}

TEST(Instructions, HaltWhereTheResultWouldBeWrong) {
    // A divisor as small as 1e-38 counts as zero, while 1e30 / 1e-30 further down is an overflow.
    expect_halt(DivisionByZero, {"i := 1 div 0", "i := 1 mod 0", "x := 1 / 1e-38"});
    expect_halt(InvalidIndex, {"a[2] := 0", "a[-2] := 0"});
    expect_halt(IllegalCharacter, {"c := chr(128)", "c := chr(-1)", "write('\xe9')"});
    // Integers are symmetric: pred(-maxint) would be -32768, which a 16-bit word could hold, but
    // it is out of range.
    expect_halt(OrdinalOutOfRange, {"i := succ(maxint)", "i := pred(-maxint)", "e := succ(green)", "e := pred(red)",
                                    "c := succ(chr(127))", "write(succ(true))", "initial(s, -1)"});
    // Bitsets have the elements 0 to 7, so bits takes 0 to 255. Even a test against the empty set
    // checks its element.
    expect_halt(BitsetOutOfBounds, {"write([8])", "write(-1 in [])", "write(bits(256))", "write(bits(-1))"});
    // The integer cases go just past the limit: 182 * 182 is 33124, where 181 * 181 = 32761 still
    // passes in Compute. For reals, 1.0e38 + 1.0e38 must halt although IEEE single precision could
    // hold 2.0e38, so the machine's own limit is lower.
    expect_halt(ArithmeticOverflow,
                {"i := 32767 + 1", "i := -32767 - 1", "i := 182 * 182", "i := sqr(182)", "x := 1.0e38 + 1.0e38",
                 "x := -1.0e38 - 1.0e38", "x := 1e20 * 1e20", "x := sqr(2e19)", "x := 1e30 / 1e-30", "x := exp(100)",
                 "x := ln(0)", "x := sqrt(-1)", "i := round(32767.5)", "i := trunc(32768.0)",
                 "initial(s, maxint); signal(s)"});
    expect_halt(NoCaseLabel, {"case 3 of 1, 2: end"});
    // The false guard shuts the only alternative, so the select halts at once and does not wait
    // for the timeout.
    expect_halt(ClosedGuards, {"select when false => timeout 1 end"});
    expect_halt(Deadlock, {"wait(s)", "select terminate end"});
    expect_halt(ReadPastEnd, {"read(c)", "readln"});
}

// The for loop takes 4 + 5n instructions, and "i := 0" three. With stopx the first program takes 199,999.
TEST(Instructions, AreLimitedInNumber) {
    // The loops take 150,004 and 49,989 instructions, "i := 0" three and each writeln one, which
    // makes 199,998 before stopx. A third writeln brings the total to 200,000, and reaching that
    // number already halts the run.
    const std::string loops = "for j := 1 to 30000 do i := -i; for j := 1 to 9997 do i := -i; i := 0; writeln; writeln";
    EXPECT_EQ(run_statements(loops).haltcode, NormalEnd);
    EXPECT_EQ(run_statements(loops + "; writeln").haltcode, StatementLimit);
}

TEST(Instructions, Write) {
    // A negative width pads on the right, as in 42:-4, but adds nothing to a string. Too small a
    // width cuts a boolean, true:2 giving TR, but not a number, a bitset or a string. Reals carry
    // seven significant digits, so 16777216.0 prints as 16777220.0. Their halves round up here,
    // 0.125 to 0.13, unlike in round.
    expect_all({
        {"write(42, '|', -42:5, '|', 42:0, '|', 42:-4, '|', s)", "            42|  -42|42|42  |             0"},
        {"write(false:7, '|', true:2, '|', true:0, '|', true:-6, '|', false:-3)", "  FALSE|TR||TRUE  |FAL"},
        {"write('a':3, '|', 'a':0, '|', 'a':-2, '|', 'text':2, 'text':6, 'text':-6)", "  a||a |text  texttext"},
        {"write(0.1, -2.5, x)", " 1.000000000E-01-2.500000000E+00 0.000000000E+00"},
        {"write(123.456:8, 9.96:1, 1 / 3:20, 1.25:-9)", " 1.2E+02 1.0E+01 3.3333330000000E-01 1.3E+00"},
        {"write(3.14159:7:2, 2.0:5:0, 0.5:1:0, ' ', 0.125:1:2, 9.999:6:2)", "   3.14   2.1. 0.13 10.00"},
        {"write(0.004:5:2, 0.0625:4:1, -0.001:5:1, 0.0001:9:6)", " 0.00 0.1 -0.0 0.000100"},
        {"write(16777216.0:1:1, ' ', 1.5:-6:1, 2.5:1:-1)", "16777220.0 1.5   3."},
        {"write([0, 2]:10, [1]:2)", "  0000010100000010"},
        {"write(255 % 8, ' ', 255 % 16, ' ', -1 % 16, ' ', -8 % 8, ' ', [4] % 2)",
         "00000000377 000000FF -0000001 -0000000010 00000010"},
    });
}

struct Reading {
    std::string input;
    std::string output; // empty where the number is faulty
};

// An empty output doubles as the expectation of a NumericInput halt, so the statements must write
// something for every sound input and nothing before the read.
void expect_readings(const std::string& statements, std::initializer_list<Reading> readings) {
    for (const auto& [input, output] : readings) {
        const Outcome outcome = run_statements(statements, input);
        EXPECT_EQ(outcome.output, output) << input;
        EXPECT_EQ(outcome.haltcode, output.empty() ? NumericInput : NormalEnd) << input;
    }
}

// A numeral with a base gives the bit pattern of a word: 16#ffff is -1. But 16#8000 is faulty,
// since -32768 is no integer of the machine. A lone sign leaves the 7 in i. Reading c at a line
// end yields a blank, even where the input stops without one.
TEST(Instructions, ReadIntegers) {
    // clang-format off
    expect_readings("i := 7; read(i, c); write(i:1, c)", {
        {"  -42\n", "-42 "}, {"\r\n\n+32767x", "32767x"}, {"12abc", "12a"}, {"-", "7 "},
        {"16#7FFF.", "32767."}, {"16#ffff.", "-1."}, {"2#101.", "5."}, {"8#177777.", "-1."}, {"0000000000007.", "7."},
        {"32768", ""}, {"-32768", ""}, {"3276799999", ""}, {"\t1", ""}, {"- 1", ""},
        {"16#8000", ""}, {"16#10000", ""}, {"16#fg", ""}, {"16#", ""}, {"10#5", ""}, {"-16#F", ""},
    });
    // clang-format on
    EXPECT_EQ(run_statements("read(i)", "  \n").haltcode, ReadPastEnd);
}

// As the program writes it, or the report shows it after a halt.
std::string value_of_x(const Outcome& outcome) {
    if (outcome.haltcode == NormalEnd)
        return outcome.output;
    // The newline in the label ties the match to the start of a line. The blank or minus sign
    // before the digits is kept, so the value has the same form as one written with no width.
    const std::string label = "\nx          = ";
    const auto first = outcome.report.find(label) + label.size();
    return outcome.report.substr(first, outcome.report.find('\n', first) - first);
}

// A faulty real is read as far as a sound one, and leaves what its digits are worth.
TEST(Instructions, ReadReals) {
    const std::string digits_39 = "123456789012345678901234567890123456789";
    // Presetting x to 7 shows which inputs store nothing, such as a lone sign. Some faulty numbers
    // keep their bare digits, with neither point nor exponent applied: "1.5e+;" stores 15 and
    // "2.0e38;" stores 20.
    const struct {
        std::string input;
        std::string stored; // as written with no width
        interpreter::HaltCode haltcode;
        std::string unread;
    } readings[] = {
        {"1.5e3;", " 1.500000000E+03", NormalEnd, ";"},
        {" \n -007 ", "-7.000000000E+00", NormalEnd, " "},
        {"25E-1", " 2.500000000E+00", NormalEnd, ""},
        {"12.5e-1.5", " 1.250000000E+00", NormalEnd, ".5"},
        {"0." + std::string(100, '0') + "1e100", " 1.000000000E-01", NormalEnd, ""},
        {"0.12345674999999999999999999999999999999999999", " 1.234567000E-01", NormalEnd, ""},
        {"1.0e38", " 1.000000000E+38", NormalEnd, ""},
        {"0.1e39", " 1.000000000E+38", NormalEnd, ""},
        {"1" + std::string(38, '0'), " 1.000000000E+38", NormalEnd, ""},
        {digits_39 + "e-30", " 1.234568000E+08", NormalEnd, ""},
        {"1e-32767", " 0.000000000E+00", NormalEnd, ""},
        {"-", " 7.000000000E+00", NormalEnd, ""},
        {"  \n", " 7.000000000E+00", ReadPastEnd, ""},
        {"5.e3\nr", " 5.000000000E+03", NumericInput, "\nr"},
        {"5.;", " 5.000000000E+00", NumericInput, ";"},
        {".5;", " 5.000000000E-01", NumericInput, ";"},
        {"\t1", " 0.000000000E+00", NumericInput, "\t1"},
        {"1e;", " 1.000000000E+00", NumericInput, ";"},
        {"1.5e+;", " 1.500000000E+01", NumericInput, ";"},
        {"1e32768;", " 1.000000000E+00", NumericInput, ";"},
        {"1e38", " 1.000000000E+38", NumericInput, ""},
        {"10e37", " 1.000000000E+38", NumericInput, ""},
        {"2.0e38;", " 2.000000000E+01", NumericInput, ";"},
        {digits_39 + ";", " 1.234568000E+37", NumericInput, ";"},
        {digits_39 + ".5;", " 1.234568000E+37", NumericInput, ";"},
    };
    for (const auto& [input, stored, haltcode, unread] : readings) {
        const Outcome outcome = run_statements("x := 7; read(x); write(x)", input);
        EXPECT_EQ(value_of_x(outcome), stored) << input;
        EXPECT_EQ(outcome.haltcode, haltcode) << input;
        // What is left unread shows where the reader stopped, which the stored value alone cannot
        // tell.
        EXPECT_EQ(outcome.unread, unread) << input;
    }
}

TEST(Instructions, ReadLines) {
    // A carriage return is dropped before a line feed but is an ordinary character elsewhere. A
    // last line without an end still counts as one line, and a final line feed starts no further
    // one.
    expect_readings("while not eof do begin while not eoln do begin read(c); write(c) end; readln; write('|') end",
                    {{"ab\r\n\nc\rd\n", "ab||c\rd|"}, {"no line end", "no line end|"}});
}

} // namespace
} // namespace zelvan::test
