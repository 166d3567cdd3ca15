/*
 * Compiles a copy of the student's source inside the working folder and, if an object file comes
 * of it, runs that on the console. The compiler and the interpreter are called in this process,
 * each with a console of its own: the compiler's writes to memory, the interpreter's to the
 * screen. Files are opened by bare names, which works because the working folder is entered first,
 * and the folder's name is put before them just for messages. A Refusal thrown on the way ends
 * everything with one line on stderr.
 */
#include "runner/run.h"

#include "compiler/driver.h"
#include "interpreter/session.h"
#include "pcode/console_program.h"
#include "pcode/encodings.h"
#include "pcode/files.h"
#include "runner/compiler_output.h"
#include "runner/source_file.h"
#include "runner/terminal.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace zelvan::runner {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view copy_name = "program.zlv";
constexpr const char* listing_name = "program.lst";
constexpr const char* object_name = "program.obj";
constexpr const char* report_name = "program.pmd";

void show(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

Refusal unusable(const std::string& file, int error_number) {
    return {file + " cannot be written: " + std::strerror(error_number)};
}

// Takes over `file` and closes it on each way out.
void write_whole(int file, std::string_view text, const std::string& name) {
    // One write may take a part: of 10 bytes with 4 written, the last 6 go round again. An
    // interrupted write is tried again with nothing removed.
    while (!text.empty()) {
        const ssize_t count = ::write(file, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            // Kept before the close, which may set errno itself.
            const int error_number = errno;
            ::close(file);
            throw unusable(name, error_number);
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    // Some file systems report a failed write only when the file is closed, so this result counts
    // as well.
    if (::close(file) != 0)
        throw unusable(name, errno);
}

// The copy that the compiler reads. It is the student's own file only if the student names the copy of an earlier
// run, and that one is left as it is: the copy then goes to a name of its own, and goes once it is compiled.
class Copy {
public:
    Copy(const SourceFile& source, std::string_view text, const std::string& folder) {
        const auto existing = state_of(std::string{copy_name});
        // Device and inode are compared rather than names, so the student's file is known by
        // another path or through a link too.
        if (existing && existing->device == source.device && existing->inode == source.inode) {
            std::string pattern = "program-XXXXXX";
            const int file = ::mkstemp(pattern.data());
            if (file < 0)
                throw unusable(folder + "/" + pattern, errno);
            name_ = pattern;
            temporary_ = true;
            write_whole(file, text, folder + "/" + name_);
            return;
        }
        // Made anew, so that nothing is written through a link that the old copy may have become.
        name_ = copy_name;
        // A failed removal needs no report here: O_EXCL makes the open below fail if the name is
        // still taken, even by a dangling link.
        std::error_code ignored;
        fs::remove(name_, ignored);
        const int file = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0)
            throw unusable(folder + "/" + name_, errno);
        write_whole(file, text, folder + "/" + name_);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() {
        if (temporary_)
            ::unlink(name_.c_str());
    }

    const std::string& name() const { return name_; }

private:
    std::string name_;
    bool temporary_ = false;
};

// The compiler's console output, which is all in memory; its status is 0 whatever happens.
std::string compile(const Copy& copy) {
    InputFile keyboard{console_device};
    StringWriter log;
    // The console, and through it the compiler, writes into `log`, so the text is complete only
    // after the program has returned.
    Console console{keyboard, log};
    const std::array<const char*, 3> arguments{copy.name().c_str(), listing_name, object_name};
    run_console_program(arguments, console, compiler::run_compiler);
    return log.text();
}

int run(const std::string& folder, CharacterConversion& conversion) {
    InputFile keyboard{console_device};
    OutputFile screen{console_device};
    // Keeps references to `screen` and `conversion`, so both must outlive it. The report's name
    // must be the one that the interpreter is given below, or a new report would go unnoticed.
    ShownConsole shown{screen, conversion, report_name,
                       "The report is in " + folder + "/" + report_name + ", and the listing beside it."};
    Console console{keyboard, shown};
    const std::array<const char*, 2> arguments{object_name, report_name};
    return run_console_program(arguments, console, [](CommandTail& tail, Console& on) {
        interpreter::run_live_session(tail, on, interpreter::unfair_scheduling);
    });
}

} // namespace

int compile_and_run(const std::string& folder, const std::string& source_name) {
    try {
        // Read before the folder is entered, since a relative name counts from where the user
        // stands. A source that is refused also leaves the folder untouched.
        const SourceFile source = read_source(source_name);
        const Encoding encoding = encoding_of(source.bytes);
        const std::string text = in_eight_bits(source.bytes, encoding);
        const std::string terminal = terminal_characters();

        std::error_code failed;
        fs::create_directories(folder, failed);
        if (failed || ::chdir(folder.c_str()) != 0)
            throw Refusal{folder + " cannot be used: " + (failed ? failed.message() : std::strerror(errno))};
        // The compiler leaves an old object file alone when a program has errors. If one stayed
        // here, the check below would take it for a success and run the earlier program.
        for (const char* output : {listing_name, object_name, report_name})
            fs::remove(output, failed);

        std::string log;
        {
            // The inner block ends the copy's life before the run, so a temporary copy is already
            // gone while the program runs.
            const Copy copy{source, text, folder};
            log = compile(copy);
        }
        // An object file is written only for a program that is fit to run.
        if (!fs::exists(object_name, failed)) {
            show(stderr, source_name + " does not compile:\n");
            // With a file that could not be read or written, the listing may be missing or cut
            // short, so the log is shown instead of it.
            if (const std::string failures = failure_lines(log); !failures.empty()) {
                show(stderr, failures);
            } else {
                CharacterConversion conversion{text, encoding, terminal};
                show(stderr, conversion(marked_errors(read_source(listing_name).bytes)));
            }
            return EXIT_FAILURE;
        }
        // The same conversion serves the warnings and the run, and `run` keeps a reference to it
        // until the program ends.
        CharacterConversion conversion{text, encoding, terminal};
        show(stdout, conversion(warning_lines(log)));
        return run(folder, conversion);
    } catch (const Refusal& refusal) {
        show(stderr, refusal.message + "\n");
        return EXIT_FAILURE;
    }
}

} // namespace zelvan::runner
