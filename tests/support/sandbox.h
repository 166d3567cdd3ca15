// A directory of its own in which a test runs the real programs.
#pragma once

#include <filesystem>
#include <string>

namespace zelvan::test {

std::string read_file(const std::filesystem::path& path);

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
    struct Measurement {
        std::string output;
        long peak_kilobytes; // the most memory that the program held at once
    };

    /// Runs one of our programs, alone, and measures it.
    Measurement measure(const std::string& program_and_arguments, const std::string& input) const;

private:
    std::filesystem::path directory_;
};

} // namespace zelvan::test
