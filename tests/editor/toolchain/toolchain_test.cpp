/*
 * Runs the real compiler and interpreter through Toolchain, in a scratch directory that holds
 * links to them. The tests follow the files from one step to the next: compiling leaves a listing
 * and object code, running adds a report, and cleaning up removes them.
 */
#include "editor/language/error_texts.h"
#include "editor/toolchain/toolchain.h"
#include "tests/editor/support/scratch.h"

#include <QProcess>

namespace zelvan::editor {
namespace {

using namespace Qt::StringLiterals;

TEST(Toolchain, CompilesAndRunsInBothWaysOfCalling) {
    struct Way {
        bool alt_exec;
        Scheduling scheduling;
        QByteArray command;
    };
    for (const Way& way : {Way{false, Scheduling::Fair, "zrun temp$$$.obj temp$$$.pmd"},
                           Way{true, Scheduling::Unfair, "ufzrun ttemp$$$.obj temp$$$.pmd"}}) {
        const Scratch scratch;
        scratch.install_console_programs();
        const Toolchain toolchain{scratch.dir(), way.alt_exec};
        // The field width of 1 keeps blanks from being put before 42, so the output can be
        // searched for it as a line of its own.
        ASSERT_TRUE(toolchain.compile("program p; begin writeln(6 * 7:1) end.").succeeded());

        const auto failure = toolchain.run(way.scheduling, [&](QProcess& interpreter) {
            // Checked while the interpreter runs, because the batch file is gone once run returns,
            // as the list of files below shows.
            EXPECT_EQ(scratch.read("ejec$$$.bat"), "@echo off\r\npath=;\r\n" + way.command + "\r\n");
            wait_unattended(interpreter);
            EXPECT_THAT(interpreter.readAll().toStdString(), testing::HasSubstr("\n42\n"));
        });
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(scratch.files("*$$$*"), (QStringList{"temp$$$.lst", "temp$$$.obj", "temp$$$.pmd"}));
        EXPECT_TRUE(toolchain.remove_temporary_files().isEmpty());
        EXPECT_TRUE(scratch.files("*$$$*").isEmpty());
    }
}

// The listing's header and error numbers are the compiler's: an error on the first line, and the last error number.
TEST(Toolchain, ReadsTheErrorsOfTheCompilersListing) {
    const Scratch scratch;
    scratch.install_console_programs();
    const Toolchain toolchain{scratch.dir(), false};
    EXPECT_TRUE(toolchain
                    .compile("program p; monitor m; procedure q; begin end; end;\r\n"
                             "resource r; export g; guarded procedure g when true;\r\n"
                             "  begin end; begin g end;\r\n"
                             "begin\r\n"
                             "  i := 1\r\n"
                             "end.\r\n")
                    .log.errors);

    const auto listing = toolchain.listing();
    ASSERT_TRUE(listing);
    EXPECT_TRUE(listing->intact());
    QStringList described;
    for (const ListedError& error : listing->errors())
        described.append(describe(error));
    EXPECT_EQ(described, (QStringList{"Error E22 (1): se esperaba 'export'",
                                      "Error E58 (3): llamada no permitida dentro de un recurso",
                                      "Error E0 (5): identificador no declarado"}));
}

TEST(Toolchain, SaysWhyARunDidNotTakePlace) {
    const Scratch scratch;
    const Toolchain toolchain{scratch.dir(), false};
    const auto run = [&] { return toolchain.run(Scheduling::Fair, wait_unattended); };

    // Nothing is installed yet. The steps below build on one another, so their order matters.
    EXPECT_EQ(run(), RunFailure::InterpreterNotCalled);
    scratch.install_console_programs();
    EXPECT_EQ(run(), RunFailure::NoObjectCode);
    // There is still no object code, so this result also shows that a batch file that cannot be
    // written is reported ahead of that.
    scratch.obstruct("ejec$$$.bat");
    EXPECT_EQ(run(), RunFailure::CommandFailed);
}

} // namespace
} // namespace zelvan::editor
