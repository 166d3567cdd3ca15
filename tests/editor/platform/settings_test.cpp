/*
 * Writes small settings and recent-file lists to scratch files and checks what loading and saving
 * make of them, odd values included.
 */
#include "editor/platform/recent_files.h"
#include "editor/platform/settings.h"
#include "tests/editor/support/scratch.h"

namespace zelvan::editor {
namespace {

TEST(Settings, ReadsIntegersAndDefaultsTheRest) {
    const Scratch scratch;
    const QString path = scratch.write("a.ini", "[General]\r\nAltExec=0x10\r\nGuardarSiempre=true\r\n"
                                                "[Editor]\r\nAutoIndentar=0\r\nTabsInteligentes=\r\nTabulador=010\r\n");
    // 0x10 counts as true and 010 is decimal ten, not octal eight; the word true and the empty
    // value are no integers and leave the defaults.
    EXPECT_EQ(load_settings(path), (Settings{{.AltExec = true}, {.eoAutoIndent = false, .tab_width = 10}}));
    EXPECT_EQ(load_settings(scratch.path("missing.ini")), Settings{});
}

TEST(Settings, TakesATabWidthOutOfRangeForOne) {
    // A number out of range gives 1 and not the nearest limit, so 100 does not become 99; text
    // that is no number gives 8.
    for (const auto& [text, width] : {std::pair{"0", 1}, {"-3", 1}, {"100", 1}, {"99", 99}, {"wide", 8}}) {
        const Scratch scratch;
        const QString path = scratch.write("a.ini", QByteArray{"[Editor]\nTabulador="} + text);
        EXPECT_EQ(load_settings(path).editor.tab_width, width) << text;
    }
}

TEST(RecentFiles, KeepsTheFiveNewestAndTellsLetterCasesApart) {
    const Scratch scratch;
    RecentFiles recent = RecentFiles::load(scratch.path("list"));
    for (const char* path : {"/a", "/b", "/ñ", "/d", "/B", "/b", "/e", "/f"})
        recent.record(path);
    EXPECT_TRUE(recent.save(scratch.path("list")).written);
    // Newest first: recording /b again moves it ahead of /B instead of listing it twice, and /ñ
    // and /a fall off the end.
    EXPECT_EQ(scratch.read("list"), "/f\r\n/e\r\n/b\r\n/B\r\n/d\r\n");
    EXPECT_EQ(RecentFiles::load(scratch.path("list")).paths(), recent.paths());
}

} // namespace
} // namespace zelvan::editor
