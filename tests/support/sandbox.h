// A directory of its own in which a test runs the real programs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace zelvan::test {

std::string read_file(const std::filesystem::path& path);

/// A command that runs while the test reads what it prints and types what it asks for.
class Dialogue {
public:
    /// `line` is for the shell.
    explicit Dialogue(const std::string& line);
    /// Ends its input and waits for it to end.
    ~Dialogue();
    Dialogue(const Dialogue&) = delete;
    Dialogue& operator=(const Dialogue&) = delete;

    /// Once it has printed `count` of `mark` in all, or ended first: all that it has printed.
    const std::string& output_until(char mark, std::size_t count);
    void type(std::string_view text) const;
    /// Ends its input, and gives all that it printed once it has ended.
    const std::string& output_to_the_end();

private:
    bool read_more();

    pid_t child_ = 0;
    int input_ = -1;
    int output_ = -1;
    std::string printed_;
};

class Sandbox {
public:
    struct Result {
        int status;
        std::string output;
    };

    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    void write(const std::string& name, const std::string& contents) const;
    std::string read(const std::string& name) const { return read_file(directory_ / name); }
    bool holds(const std::string& name) const { return exists(directory_ / name); }

    /// A shell command, with our programs on its path.
    Result run(const std::string& command, const std::string& input = {}) const;
    /// The same, run while the test talks to it.
    Dialogue talk_to(const std::string& command) const { return Dialogue{in_here(command)}; }
    struct Measurement {
        std::string output;
        long peak_kilobytes; // the most memory that the program held at once
    };

    /// Runs one of our programs, alone, and measures it.
    Measurement measure(const std::string& program_and_arguments, const std::string& input) const;

private:
    std::string in_here(const std::string& command) const;

    std::filesystem::path directory_;
};

} // namespace zelvan::test
