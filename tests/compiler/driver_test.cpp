#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

using testing::HasSubstr;

const std::string banner =
    "\n\n- Zelvan for IBM PC compatibles - \n- Compiler Version P5.2\n\nWritten by the Zelvan team\n\n\n";

TEST(Zlvcomp, WritesTheObjectFileOnlyForAProgramThatIsFitToRun) {
    const Sandbox sandbox;
    sandbox.write("good.zlv", "program good; begin priority(1); priority(2) end.");
    const auto good = sandbox.run("zlvcomp ./good.zlv a.lst", "a.obj\n");
    EXPECT_EQ(good.output, "OBJFILE: " + banner + "Compiling good       ...\nCompilation complete\n\n" +
                               "w - priorities not implemented\nw - priorities not implemented\n");
    const std::string object = sandbox.read("a.obj");
    EXPECT_EQ(object.size(), 21864U);

    sandbox.write("bad.zlv", "program bad; begin priority(1); oops end.");
    const auto bad = sandbox.run("zlvcomp bad.zlv a.lst a.obj");
    EXPECT_EQ(bad.status, 0);
    EXPECT_EQ(bad.output, banner + "Compiling bad        ...\n\n"
                                   "*********************************\n"
                                   "Compilation errors - see listfile\n"
                                   "*********************************\n");
    EXPECT_EQ(sandbox.read("a.obj"), object);
}

TEST(Zlvcomp, ReadsAndWritesTheConsoleByItsDeviceNames) {
    const Sandbox sandbox;
    EXPECT_THAT(sandbox.run("zlvcomp User: con.lst a.obj", "program p; begin end.").output,
                HasSubstr("    1     0 program p; begin end.\nCompiling p "));
    EXPECT_FALSE(sandbox.holds("con.lst"));
}

TEST(Zlvcomp, HoldsNoLongLineTypedForAFileName) {
    const Sandbox sandbox;
    sandbox.write("p.zlv", "program p; begin end.");
    const auto input_padded_with = [](std::size_t length) {
        return "p.zlv" + std::string(length, ' ') + "\np.lst\np.obj\n";
    };
    constexpr long long_line = 5'000'000;
    const Sandbox::Measurement short_line = sandbox.measure("zlvcomp", input_padded_with(1));
    const Sandbox::Measurement long_line_typed = sandbox.measure("zlvcomp", input_padded_with(long_line));
    EXPECT_THAT(short_line.output, HasSubstr("PROGFILE: LISTFILE: OBJFILE: "));
    EXPECT_THAT(short_line.output, HasSubstr("Compilation complete"));
    EXPECT_EQ(long_line_typed.output, short_line.output);
    EXPECT_LT(long_line_typed.peak_kilobytes, short_line.peak_kilobytes + long_line / 2048);
}

TEST(Zlvcomp, ReportsAFailedFileOperationAndHarmsNoOtherFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"none.zlv old.lst b", "File not found error in file none.zlv\n  Error Code 1032, Status  0002"},
        {"none/p.zlv old.lst b", "File not found error in file none/p.zlv\n  Error Code 1033, Status  0003"},
        {"/tmp old.lst b", "Protected file error in file /tmp\n  Error Code 1035, Status  0005"},
        {"", "File name error in file \n  Error Code 1027"},
        {"p.zlv prn b", "Unknown device error in file prn\n  Error Code 1045, Status  000F"},
        {"p.zlv /dev/full b", "Device full error in file /dev/full\n  Error Code 1028"},
        {"p.zlv a /dev/full", "Device full error in file /dev/full\n  Error Code 1028"},
        {"p.zlv ./p.zlv b", "File in use error in file ./p.zlv\n  Error Code 1035, Status  0005"},
        {"p.zlv old.lst link", "File in use error in file link\n  Error Code 1035, Status  0005"},
        {"p.zlv a a", "File in use error in file a\n  Error Code 1035, Status  0005"},
    };
    const std::string source = "program p; begin end.";
    const Sandbox sandbox;
    sandbox.write("p.zlv", source);
    sandbox.write("old.lst", "old");
    sandbox.run("ln -s p.zlv link");
    for (const auto& [arguments, report] : cases) {
        const auto result = sandbox.run("zlvcomp " + arguments);
        EXPECT_THAT(result.output, HasSubstr("\n\n? Error: " + report + "\nPC = "));
        EXPECT_EQ(result.status, 0);
    }
    EXPECT_EQ(sandbox.read("p.zlv"), source);
    EXPECT_EQ(sandbox.read("old.lst"), "old");
}

} // namespace
} // namespace zelvan::test
