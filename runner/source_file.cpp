#include "runner/source_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvan::runner {
namespace {

// Closes the file when the reading is over, however it ends.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_{descriptor} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

bool is_missing(int error_number) {
    return error_number == ENOENT || error_number == ENOTDIR || error_number == ELOOP || error_number == ENAMETOOLONG;
}

Refusal cannot_read(const std::string& name) {
    return {name + " cannot be read."};
}

// What a user would call something that is there but is not a file of text.
std::string_view kind_of(mode_t mode) {
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a device";
}

void check_regular(const std::string& name, const struct stat& status) {
    if (S_ISDIR(status.st_mode))
        throw Refusal{name + " is a folder, not a file."};
    if (!S_ISREG(status.st_mode))
        throw Refusal{name + " is " + std::string{kind_of(status.st_mode)} + ", not a regular file."};
}

} // namespace

SourceFile read_source(const std::string& name) {
    if (name.empty())
        throw Refusal{"There is no file with an empty name: name one with make run PROGRAM=mine.zlv"};
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        throw is_missing(errno) ? Refusal{"There is no file " + name + "."} : cannot_read(name);
    check_regular(name, status);

    // Should the name have come to stand for something else since, that is seen on the open file itself.
    const Descriptor file{::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0)
        throw cannot_read(name);
    check_regular(name, status);

    SourceFile source{{}, status.st_dev, status.st_ino};
    std::array<char, 64 * 1024> block{};
    for (;;) {
        const ssize_t count = ::read(file.get(), block.data(), block.size());
        if (count == 0)
            return source;
        if (count < 0 && errno != EINTR)
            throw cannot_read(name);
        if (count > 0)
            source.bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

} // namespace zelvan::runner
