/*
 * Runs the compiler as a command in a sandbox folder and checks its console output and the files
 * that it leaves. The first tests cover ordinary use: names given or typed, device names and very
 * long input. The later ones make operations fail, through bad names, a full device, a limit on
 * file size or a tiny disk. The status is 0 even after a failure, so the tests judge by the text
 * and the files. Expected texts are put together from shared pieces, beginning with the banner.
 */
#include "tests/support/file_size_limit.h"
#include "tests/support/sandbox.h"
#include "tests/support/workbench.h"

#include <gmock/gmock.h>

namespace zelvan::test {
namespace {

using testing::HasSubstr;

// Must stay above the constants that are built from it, since those of one file are initialised in
// the order in which they are defined.
const std::string banner =
    "\n\n- Zelvan for IBM PC compatibles - \n- Compiler Version P5.2\n\nWritten by the Zelvan team\n\n\n";

TEST(Zlvcomp, WritesTheObjectFileOnlyForAProgramThatIsFitToRun) {
    const Sandbox sandbox;
    sandbox.write("good.zlv", "program good; begin priority(1); priority(2) end.");
    // Two of the three names are given, so the compiler asks for the object file alone, and its
    // prompt comes before the banner.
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
    // The object file of the good program is still there, byte for byte. Whoever takes its
    // presence for success must remove it before compiling.
    EXPECT_EQ(sandbox.read("a.obj"), object);
}

TEST(Zlvcomp, ReadsAndWritesTheConsoleByItsDeviceNames) {
    // The source is typed at the console and the listing goes there as well, so its lines appear
    // among the compiler's messages. The ending in con.lst does not make a file of it.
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
    // The bound is 5,000,000 / 2048 = 2441 kilobytes, about half of the typed line, so keeping
    // even one copy of the line in memory fails the test.
    EXPECT_LT(long_line_typed.peak_kilobytes, short_line.peak_kilobytes + long_line / 2048);
}

TEST(Zlvcomp, ReportsAFailedFileOperationAndHarmsNoOtherFile) {
    // The cases share one sandbox, so each must leave the files as the next expects them.
    // "./p.zlv" and the link are the source by other names. With the link as object file, old.lst
    // must survive too, so the clash has to be found before the listing is emptied.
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
        // Only the opening of the PC line is compared, which leaves its numbers free.
        EXPECT_THAT(result.output, HasSubstr("\n\n? Error: " + report + "\nPC = "));
        EXPECT_EQ(result.status, 0);
    }
    EXPECT_EQ(sandbox.read("p.zlv"), source);
    EXPECT_EQ(sandbox.read("old.lst"), "old");
}

// Statements that add to n, one to a line, until the text is `size` characters long.
std::string adding_lines(std::string text, std::size_t size) {
    // Whole lines of 14 characters are added, so the text may pass `size` by up to 13: the 55
    // characters of the next test's opening grow to 55 + 289 x 14 = 4101 for a size of 4090.
    while (text.size() < size)
        text += "  n := n + 1;\n";
    return text;
}

std::string listing_of(const Sandbox& sandbox, const std::string& source) {
    sandbox.write("whole.zlv", source);
    // Names of its own keep this run away from the p.* files of the tests. The listing can be
    // compared with theirs because it does not depend on the file names.
    sandbox.run("zlvcomp whole.zlv whole.lst whole.obj");
    return sandbox.read("whole.lst");
}

// The file is read in blocks, while a text in memory is read a character at a time: both must list alike.
TEST(Zlvcomp, ListsTheLinesOfTheFileAsTheyStand) {
    const std::string source = adding_lines("program p;\r\nvar n: integer;\nbegin\r\n\tn := 1;\n  n :=\r 2;\n", 4090) +
                               "  n := n + 12345678;\n  n := 1\t\t+ 2\nend.";
    const Sandbox sandbox;
    const std::string listing = listing_of(sandbox, source);
    EXPECT_EQ(listing, compile(source).listing);
    // The spaces are those of tab stops at each third column of the source: a tab at the start
    // gives 3, and two tabs after 8 characters reach 9 and then 12, which gives 4.
    EXPECT_THAT(listing, HasSubstr("    4     0    n := 1;\n"));
    EXPECT_THAT(listing, HasSubstr(" 12345678;\n"));
    EXPECT_THAT(listing, HasSubstr(" n := 1    + 2\n"));
}

std::string device_full_report(const std::string& file) {
    return "\n? Error: Device full error in file " + file +
           "\n  Error Code 1028\nPC = 0000: 0000; SS = 0000, FP = 0000, SP = 0000\n";
}

const std::string short_program = "program p;\nbegin\nend.\n";
// Drops the banner's two leading line ends and one of the three at its end.
const std::string listing_header = banner.substr(2, banner.size() - 3) + "Compiler listing\n\n";
// What a listing of the short program holds before its dumps.
const std::string short_listing = listing_header + "    1     0 program p;\n    2     0 begin\n    3     0 end.\n\n";
const std::string compiled_short = banner + "Compiling p          ...\nCompilation complete\n\n";

TEST(Zlvcomp, StopsAtTheWriteThatFillsTheDevice) {
    // A full object file is noticed after the compilation is complete, a full listing before
    // "Compiling" is printed. With both on the full device, the listing fails first. Being a
    // device, it may be named twice, unlike the file `a` above.
    const std::pair<std::string, std::string> cases[] = {
        {"p.lst /dev/full", compiled_short + device_full_report("/dev/full")},
        {"/dev/full p.obj", banner + device_full_report("/dev/full")},
        {"/dev/full /dev/full", banner + device_full_report("/dev/full")},
    };
    for (const auto& [files, console] : cases) {
        const Sandbox sandbox;
        sandbox.write("p.zlv", short_program);
        EXPECT_EQ(sandbox.run("zlvcomp p.zlv " + files).output, console) << files;
        EXPECT_FALSE(sandbox.holds("p.obj")) << files;
        // True in the first case alone. The dumps are absent there, because the failure with the
        // object file comes before they are written.
        if (sandbox.holds("p.lst")) {
            EXPECT_EQ(sandbox.read("p.lst"), short_listing);
        }
    }
}

TEST(Zlvcomp, KeepsTheListingUpToTheWriteThatFailed) {
    const std::string program = adding_lines("program p;\nvar n: integer;\nbegin\n", 900) + "end.\n";
    const Sandbox sandbox;
    sandbox.write("p.zlv", program);
    const std::string whole = listing_of(sandbox, program);

    constexpr rlim_t limit = 1024;
    // The search starts past the blank lines of the header, so it finds the end of the numbered
    // lines. There are 66 of them, each with 12 characters of numbers before its text: 792 + 906 =
    // 1698 characters, well over the limit.
    ASSERT_GT(whole.find("\n\n", short_listing.size()), limit) << "the limit must fall in the numbered part";
    const auto result = [&] {
        // Lives for this one run, so the limit does not touch the files that the test reads or
        // writes otherwise.
        const FileSizeLimit file_size{limit};
        return sandbox.run("zlvcomp p.zlv p.lst p.obj");
    }();
    EXPECT_EQ(result.output, banner + "Compiling p          ...\n" + device_full_report("p.lst"));
    // The last write is kept as far as it went, so the listing stops at exactly 1024 bytes, even
    // within a line.
    EXPECT_EQ(sandbox.read("p.lst"), whole.substr(0, limit));
    EXPECT_FALSE(sandbox.holds("p.obj"));
}

TEST(Zlvcomp, LeavesNoPartOfAnObjectFile) {
    const Sandbox sandbox;
    sandbox.write("p.zlv", short_program);
    sandbox.write("p.obj", "old");
    const auto result = [&] {
        // Room enough for the short listing but not for an object file, which took 21864 bytes in
        // the first test.
        const FileSizeLimit file_size{8192};
        return sandbox.run("zlvcomp p.zlv p.lst p.obj");
    }();
    EXPECT_EQ(result.output, compiled_short + device_full_report("p.obj"));
    EXPECT_EQ(sandbox.read("p.lst"), short_listing);
    // The earlier object file is gone too: after a failed write neither the old content nor a part
    // of the new may pass for a result.
    EXPECT_FALSE(sandbox.holds("p.obj"));
}

// Here the listing and the object file take from the same space, so the listing is lost unless it is written first.
TEST(Zlvcomp, WritesTheListingBeforeTheObjectFileFillsTheDisk) {
    const Sandbox sandbox;
    // Mounting needs rights that many systems do not give, so the test is skipped there rather
    // than failed.
    if (sandbox.run("mkdir disk && mount -t tmpfs -o size=16k tmpfs disk 2>/dev/null").status != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    sandbox.write("p.zlv", short_program);
    const auto result = sandbox.run("zlvcomp p.zlv disk/p.lst disk/p.obj");
    // Both files are looked at before the unmounting, which takes them away with the disk.
    const std::string listing = sandbox.read("disk/p.lst");
    const bool object_left = sandbox.holds("disk/p.obj");
    sandbox.run("umount disk");

    EXPECT_EQ(result.output, compiled_short + device_full_report("disk/p.obj"));
    EXPECT_EQ(listing, short_listing);
    EXPECT_FALSE(object_left);
}

} // namespace
} // namespace zelvan::test
