#include "compiler/driver.h"

#include "compiler/banner.h"
#include "compiler/compiler.h"
#include "pcode/contract.h"
#include "pcode/file_error.h"
#include "pcode/files.h"
#include "pcode/object_file.h"

#include <utility>

namespace zelvan::compiler {
namespace {

// The listing goes to its file in a few large pieces. Whatever it holds is written before anything else is, so a
// failure shows at the same place in the run as it would if every piece had gone straight to the file.
class HeldListing final : public TextWriter {
public:
    explicit HeldListing(OutputFile& file) : file_{file} {
        file_.write_through();
        held_.reserve(piece_size);
    }

    void write(std::string_view text) override {
        if (text.size() >= large_text) {
            flush();
            file_.write(text);
            return;
        }
        held_ += text;
        if (held_.size() >= piece_size)
            flush();
    }

    void flush() override {
        // Once a piece has failed there is nothing left to write again.
        std::string piece;
        piece.reserve(piece_size);
        piece.swap(held_);
        file_.write(piece);
        file_.flush();
    }

private:
    static constexpr std::size_t piece_size = 32 * 1024;
    static constexpr std::size_t large_text = 1024; // goes to the file without being copied

    OutputFile& file_;
    std::string held_;
};

// The console, which lets the listing catch up first.
class LogAfterListing final : public TextWriter {
public:
    LogAfterListing(TextWriter& console, TextWriter& listing) : console_{console}, listing_{listing} {}

    void write(std::string_view text) override {
        listing_.flush();
        console_.write(text);
    }

private:
    TextWriter& console_;
    TextWriter& listing_;
};

void report_failure(TextWriter& log) {
    constexpr std::string_view message = "Compilation errors - see listfile";
    const std::string rule(message.size(), contract::compiler_log::errors_mark);
    log.line(rule);
    log.line(message);
    log.line(rule);
}

struct FileNames {
    std::string listfile;
    std::string objfile;
};

void compile(InputFile& source, HeldListing& listing, TextWriter& console, const FileNames& names) {
    LogAfterListing log{console, listing};
    Compiler compiler{source, listing, log};
    const bool compile_ok = compiler.compile_program();
    if (compile_ok) {
        listing.flush();
        refuse_to_overwrite(names.listfile, names.objfile);
        OutputFile object{names.objfile};
        write_object_file(object, compiler.fill_object_record());
    }
    compiler.dump_tables();
    listing.flush();
    if (!compile_ok)
        report_failure(log);
}

} // namespace

void run_compiler(CommandTail& tail, Console& console) {
    const std::string progfile = tail.bind_parameter("PROGFILE");
    const std::string listfile = tail.bind_parameter("LISTFILE");
    const std::string objfile = tail.bind_parameter("OBJFILE");

    TextWriter& log = console.output();
    log.line();
    log.line();
    write_banner(log);
    log.line();

    InputFile source{progfile};
    refuse_to_overwrite(progfile, listfile);
    refuse_to_overwrite(progfile, objfile);
    OutputFile listing_file{listfile};
    HeldListing listing{listing_file};
    try {
        compile(source, listing, log, {listfile, objfile});
    } catch (const FileError&) {
        // What the listing was given before the failure belongs in it. Should that fail too, it failed first.
        listing.flush();
        throw;
    }
    listing_file.close();
}

} // namespace zelvan::compiler
