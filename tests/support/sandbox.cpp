/*
 * Gives a test a temporary directory and runs shell commands in it, either to their end with files
 * for input and output, or as a `Dialogue` over two pipes. A sandbox command first changes into
 * the directory and puts the programs' folder at the front of the path. A dialogue gathers what it
 * reads in one string; to finish, it closes the input, drains the output and then waits for the
 * child, in that order.
 */
#include "tests/support/sandbox.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace zelvan::test {
namespace {

// A word that the shell takes as it stands, whatever the folders of the clone are called.
std::string shell_word(std::string_view text) {
    // `it's` becomes `'it'\''s'`: the quotation is closed, an escaped quote added, and a new
    // quotation opened.
    std::string word = "'";
    for (const char character : text) {
        if (character == '\'')
            word += "'\\''";
        else
            word += character;
    }
    return word + "'";
}

} // namespace

std::string read_file(const std::filesystem::path& path) {
    std::ifstream file{path, std::ios::binary};
    if (!file)
        throw std::runtime_error{"cannot read " + path.string()};
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

Sandbox::Sandbox() {
    std::string name = std::filesystem::temp_directory_path() / "zelvan-XXXXXX";
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error{"cannot create " + name};
    directory_ = name;
}

Sandbox::~Sandbox() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    remove_all(directory_, ignored);
}

void Sandbox::write(const std::string& name, const std::string& contents) const {
    std::ofstream{directory_ / name, std::ios::binary} << contents;
}

std::string Sandbox::in_here(const std::string& command) const {
    // The parentheses make the redirections that `run` appends hold for the whole command. Their
    // files are opened after the `cd`, hence inside the sandbox.
    return "cd " + shell_word(directory_.string()) + " && PATH=" + shell_word(ZELVAN_BIN_DIR) + ":$PATH && (" +
           command + ")";
}

Sandbox::Result Sandbox::run(const std::string& command, const std::string& input) const {
    write(".input", input);
    const int status = std::system((in_here(command) + " <.input >.output").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(".output")};
}

// The child inherits the signal mask of this thread, as it would from `std::system`.
Dialogue::Dialogue(const std::string& line) {
    std::array<int, 2> to_child{};
    std::array<int, 2> from_child{};
    // Close-on-exec keeps a second dialogue's child from holding the first one's input open, which
    // would hide its end. The copies made by `dup2` lose the flag and stay open in the child.
    if (pipe2(to_child.data(), O_CLOEXEC) != 0 || pipe2(from_child.data(), O_CLOEXEC) != 0)
        throw std::runtime_error{"cannot make a pipe"};
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], STDOUT_FILENO);
    std::string shell = "sh";
    std::string option = "-c";
    std::string command = line;
    std::array<char*, 4> arguments{shell.data(), option.data(), command.data(), nullptr};
    const int failure = posix_spawn(&child_, "/bin/sh", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If this process kept the child's writing end, reading would never meet the end of the
    // output.
    close(to_child[0]);
    close(from_child[1]);
    input_ = to_child[1];
    output_ = from_child[0];
    // No destructor runs after a constructor throws, so the remaining ends are closed here.
    if (failure != 0) {
        close(input_);
        close(output_);
        throw std::runtime_error{"cannot start " + line};
    }
}

Dialogue::~Dialogue() {
    output_to_the_end();
    close(output_);
}

bool Dialogue::read_more() {
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    do
        count = ::read(output_, buffer.data(), buffer.size());
    while (count < 0 && errno == EINTR);
    if (count <= 0)
        return false;
    printed_.append(buffer.data(), static_cast<std::size_t>(count));
    return true;
}

const std::string& Dialogue::output_until(char mark, std::size_t count) {
    while (static_cast<std::size_t>(std::ranges::count(printed_, mark)) < count && read_more()) {
    }
    return printed_;
}

void Dialogue::type(std::string_view text) const {
    while (!text.empty()) {
        const ssize_t written = ::write(input_, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw std::runtime_error{"cannot type to the command"};
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

const std::string& Dialogue::output_to_the_end() {
    // A command still waiting for input may end only once this is closed. Input and child are
    // reset, so the call can be repeated, as the destructor does.
    if (input_ >= 0)
        close(std::exchange(input_, -1));
    while (read_more()) {
    }
    // Waiting before the output is drained could last for ever, with the child stuck on a full
    // pipe.
    if (child_ > 0) {
        int status = 0;
        while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        child_ = 0;
    }
    return printed_;
}

Sandbox::Measurement Sandbox::measure(const std::string& program_and_arguments, const std::string& input) const {
    std::string output = run(shell_word(ZELVAN_PEAK_MEMORY) + " " + program_and_arguments + " 2>.peak", input).output;
    // `stol` takes the number at the start of the file, so the measured program must write nothing
    // to standard error before it.
    return {std::move(output), std::stol(read(".peak"))};
}

} // namespace zelvan::test
