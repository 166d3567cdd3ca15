// Times whole processes of the console programs beside their peers, counts the machine instructions that they execute
// from start to exit, and prints a Markdown table.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Milliseconds = std::chrono::duration<double, std::milli>;

// What one finished process cost. Elapsed time is read off the wall clock, processor time is user
// and system time together, and the peak is the resident memory that the kernel reports for it.
struct Usage {
    double elapsed_ms;
    double processor_ms;
    double peak_mb;
};

/// A command, and something that it prints when it has done its job.
class Job {
public:
    // The first word is the program to start. The proof is looked for anywhere in standard output,
    // so it may be a fragment.
    Job(std::vector<std::string> words, std::string proof) : words_{std::move(words)}, proof_{std::move(proof)} {}

    // Each call adds one sample for median(). Standard error is thrown away here; only
    // count_instructions() needs it.
    void run() {
        usages_.push_back(spawn(words_, "/dev/null"));
        check_output();
    }

    /// Under callgrind, once: the same on every machine, and on a busy one too.
    long instructions() {
        // The Lua job stands in two rows of the table, so its count is asked for twice but taken
        // once.
        if (!instructions_)
            instructions_ = count_instructions();
        return *instructions_;
    }

    // Needs at least one earlier run(). With 101 samples the index is 50, which leaves fifty on
    // either side; with a single sample it is 0. Sorting in place does no harm, since whole
    // records move and no one relies on their order.
    double median(double Usage::*figure = &Usage::elapsed_ms) {
        std::ranges::sort(usages_, {}, figure);
        return usages_[usages_.size() / 2].*figure;
    }

private:
    // Works on the files that the last round left in the work folder. The usage that spawn()
    // returns is dropped, so the far slower run under valgrind never enters the medians.
    long count_instructions() const {
        std::vector<std::string> words{"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"};
        words.insert(words.end(), words_.begin(), words_.end());
        spawn(words, "callgrind.log");
        check_output();
        std::string log;
        // With a NUL as the delimiter, one call reads the whole text and not just its first line.
        std::getline(std::ifstream{"callgrind.log"}, log, '\0');
        const std::string mark = "Collected : ";
        const std::size_t at = log.find(mark);
        if (at == std::string::npos)
            throw std::runtime_error{"callgrind counted nothing for " + words_.front() + ":\n" + log};
        // The number follows the mark directly, and stol stops at the first character that is no
        // digit: "Collected : 5120" gives 5120.
        return std::stol(log.substr(at + mark.size()));
    }

    void check_output() const {
        std::string output;
        std::getline(std::ifstream{"output"}, output, '\0');
        if (output.find(proof_) == std::string::npos)
            throw std::runtime_error{words_.front() + " did not print \"" + proof_ + "\", but:\n" + output};
    }

    // Takes the words by value because argv wants pointers to writable characters, which must stay
    // valid until the child has started.
    static Usage spawn(std::vector<std::string> words, const char* errors) {
        // The extra element stays null and ends the list, as posix_spawnp requires.
        std::vector<char*> argv(words.size() + 1);
        std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "output", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Done before the clock starts, so that the child has no old output to truncate while it
        // is being timed.
        fs::remove("output");

        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        rusage used{};
        if (posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error{"cannot start " + words.front()};
        // Waits for this very child. The usage covers it and the children that it has waited for
        // itself, so a compiler that starts other programs is charged for them too.
        wait4(child, nullptr, 0, &used);
        const Milliseconds elapsed = std::chrono::steady_clock::now() - start;

        posix_spawn_file_actions_destroy(&files);
        // Linux gives ru_maxrss in kilobytes, hence the division by 1024.
        return {elapsed.count(), in_ms(used.ru_utime) + in_ms(used.ru_stime),
                static_cast<double>(used.ru_maxrss) / 1024};
    }

    static double in_ms(timeval time) {
        return Milliseconds{std::chrono::seconds{time.tv_sec} + std::chrono::microseconds{time.tv_usec}}.count();
    }

    std::vector<std::string> words_;
    std::string proof_;
    std::vector<Usage> usages_;
    std::optional<long> instructions_;
};

Job compile(const std::string& name) {
    return {{ZELVAN_BIN_DIR "/zlvcomp", name + ".zlv", name + ".lst", name + ".obj"}, "Compilation complete"};
}

// The proof joins the program's own output to the closing message, so for the primes it is
// "primes: 223", two empty lines and "Program terminated normally". The object file must have been
// compiled first.
Job interpret(const std::string& name, const std::string& result) {
    return {{ZELVAN_BIN_DIR "/ufzrun", name + ".obj", name + ".pmd"}, result + "\n\nProgram terminated normally"};
}

// Into an empty folder, so that nobody is timed on getting rid of the output of the round before.
void write_programs() {
    // From the second round on, this deletes the folder that the process is standing in, so it has
    // to enter the new one afterwards. A relative path would then be looked up from the wrong
    // place.
    fs::remove_all(ZELVAN_WORK_DIR);
    fs::create_directories(ZELVAN_WORK_DIR);
    fs::current_path(ZELVAN_WORK_DIR);
    fs::copy(ZELVAN_BENCH_DIR "/primes.zlv", "primes.zlv");
    fs::copy(ZELVAN_BENCH_DIR "/primes.zlv", "primes.pas");
    std::ofstream{"sleeper.zlv"} << "program sleeper; begin sleep(3) end.\n";

    std::ofstream large{"large.zlv"};
    large << "program large;\nvar n, total: integer;\nbegin\n";
    // 181 times eleven is 1991, one short of the 1992 in the label that measure() prints, so a
    // change here calls for a change there.
    for (int line = 1; line <= 181; ++line) // eleven instructions each
        large << "  if n < " << line << " then total := total + n * 2;\n";
    large << "end.\n";
}

void print_times(const char* what, double ours, const char* peer, double theirs, const char* target) {
    std::printf("| %s | %.2f ms | | %s %.2f ms | | %.3f | %s |\n", what, ours, peer, theirs, ours / theirs, target);
}

// The ratio is of the instructions; that of the times stands beside it.
void print_counts(const char* what, Job& ours, const char* peer, Job& theirs, const char* target) {
    const long our_count = ours.instructions();
    const long their_count = theirs.instructions();
    std::printf("| %s | %.2f ms | %.2f M | %s %.2f ms | %.2f M | %.3f (time %.3f) | %s |\n", what, ours.median(),
                static_cast<double>(our_count) / 1e6, peer, theirs.median(), static_cast<double>(their_count) / 1e6,
                static_cast<double>(our_count) / static_cast<double>(their_count), ours.median() / theirs.median(),
                target);
}

void measure() {
    const std::string result = "primes: 223\n";
    Job compile_large = compile("large");
    Job compile_primes = compile("primes");
    Job run_primes = interpret("primes", result);
    Job lua{{"lua5.4", ZELVAN_BENCH_DIR "/primes.lua"}, result};
    Job fpc{{"fpc", "primes.pas"}, "lines compiled"};
    Job native{{"./primes"}, result};
    // In turns, so that whatever else the machine is doing weighs on all alike.
    for (int round = 0; round < 101; ++round) {
        write_programs();
        // The order matters within a round: fpc builds the ./primes that native runs, and
        // compile_primes writes the object file that run_primes loads, both into a folder that has
        // just been emptied.
        for (Job* job : {&fpc, &native, &compile_large, &compile_primes, &run_primes, &lua})
            job->run();
    }

    // Only the object file is wanted, so the job and its timing are dropped.
    compile("sleeper").run();
    Job sleeper = interpret("sleeper", "");
    sleeper.run();

    std::puts("| what | ours | instructions | peer | instructions | ratio | target |\n|---|---|---|---|---|---|---|");
    print_counts("`zlvcomp`, 1992 instructions", compile_large, "lua5.4", lua, "at most 1");
    print_counts("`ufzrun`, near 200000 instructions", run_primes, "lua5.4", lua, "none");
    // A sum of two medians, each taken over all rounds, and not the median of the sums.
    print_times("compile and run", compile_primes.median() + run_primes.median(), "fpc", fpc.median() + native.median(),
                "none");
    std::printf("| peak memory of `zlvcomp` and `ufzrun` | %.1f MB and %.1f MB | | | | | under 5 MB |\n",
                compile_large.median(&Usage::peak_mb), run_primes.median(&Usage::peak_mb));
    std::printf("| processor time of a run that sleeps %.1f s | %.2f ms | | | | | start-up only |\n",
                sleeper.median() / 1000, sleeper.median(&Usage::processor_ms));
}

} // namespace

int main() {
    try {
        measure();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
