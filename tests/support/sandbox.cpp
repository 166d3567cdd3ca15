#include "tests/support/sandbox.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace zelvan::test {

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
    std::error_code ignored;
    remove_all(directory_, ignored);
}

void Sandbox::write(const std::string& name, const std::string& contents) const {
    std::ofstream{directory_ / name, std::ios::binary} << contents;
}

Sandbox::Result Sandbox::run(const std::string& command, const std::string& input) const {
    write(".input", input);
    const std::string line =
        "cd '" + directory_.string() + "' && PATH='" ZELVAN_BIN_DIR "':$PATH && (" + command + ") <.input >.output";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(".output")};
}

Sandbox::Measurement Sandbox::measure(const std::string& program_and_arguments, const std::string& input) const {
    std::string output = run("'" ZELVAN_PEAK_MEMORY "' " + program_and_arguments + " 2>.peak", input).output;
    return {std::move(output), std::stol(read(".peak"))};
}

} // namespace zelvan::test
