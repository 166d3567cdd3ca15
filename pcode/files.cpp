/*
 * Opens files by name, on disk or as a standard stream, and turns failed operations into a thrown
 * FileError. A name is matched against the device names first, and one that is none of them is
 * opened on disk. Reads of a disk file by byte or by run draw on one block and share its position,
 * while standard input is read straight from its stream. Output has to be closed explicitly to
 * learn of late write errors, since the deleter ignores the result of fclose.
 */
#include "pcode/files.h"

#include "pcode/file_error.h"
#include "pcode/numerals.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zelvan {
namespace {

enum class Device { Disk, Console, StandardError, Absent };
enum class Direction { Read, Write };

constexpr auto device_names = std::to_array<std::pair<std::string_view, Device>>({
    {"user", Device::Console},
    {"con", Device::Console},
    {"err", Device::StandardError},
    {"line", Device::Absent},
    {"lpt1", Device::Absent},
    {"prn", Device::Absent},
});

// "con", "CON:" and "con.lst" all name the console.
Device device_of(std::string_view name) {
    // Without a colon or a dot, rfind gives npos and the whole name is the stem. Only the last dot
    // cuts, so con.a.b has the stem con.a and is a disk file.
    const std::string_view stem = name.substr(0, name.ends_with(':') ? name.size() - 1 : name.rfind('.'));
    for (const auto& [word, device] : device_names)
        if (std::ranges::equal(stem, word, {}, to_lower))
            return device;
    return Device::Disk;
}

Stream open_on_disk(const std::string& name, Direction direction) {
    // The system would open a directory for reading, and fail only at the first read.
    if (std::error_code ignored; std::filesystem::is_directory(name, ignored))
        throw FileError{name, failures::protected_file};
    Stream stream{std::fopen(name.c_str(), direction == Direction::Read ? "rb" : "wb")};
    if (!stream)
        throw system_file_error(name, errno);
    return stream;
}

Stream open(const std::string& name, Direction direction) {
    if (name.empty())
        throw FileError{name, failures::file_name};
    switch (device_of(name)) {
    case Device::Disk: break;
    case Device::Console: return Stream{direction == Direction::Read ? stdin : stdout};
    case Device::StandardError:
        if (direction == Direction::Read)
            throw FileError{name, failures::protected_file};
        return Stream{stderr};
    case Device::Absent: throw FileError{name, failures::unknown_device};
    }
    return open_on_disk(name, direction);
}

bool is_standard(const std::FILE* stream) {
    return stream == stdin || stream == stdout || stream == stderr;
}

} // namespace

void StreamCloser::operator()(std::FILE* stream) const {
    if (!is_standard(stream))
        std::fclose(stream);
}

InputFile::InputFile(std::string name)
    : name_{std::move(name)}, stream_{open(name_, Direction::Read)}, in_blocks_{!is_standard(stream_.get())} {}

bool InputFile::read_exactly(std::span<std::byte> buffer) {
    // Bytes left in the block precede those still in the stream, so they go first: with 10 left
    // and a buffer of 30, fread is asked for 20.
    const std::size_t held = std::min(block_.size() - taken_, buffer.size());
    std::memcpy(buffer.data(), block_.data() + taken_, held);
    taken_ += held;
    const std::size_t count = held + std::fread(buffer.data() + held, 1, buffer.size() - held, stream_.get());
    check_read();
    return count == buffer.size();
}

std::optional<char> InputFile::next_byte() {
    if (in_blocks_) {
        if (taken_ == block_.size() && !fill_block())
            return std::nullopt;
        return block_[taken_++];
    }
    if (const int byte = std::getc(stream_.get()); byte != EOF)
        return static_cast<char>(byte);
    // getc gives EOF for an error as well as for the end, and check_read throws for the error.
    check_read();
    return std::nullopt;
}

std::size_t InputFile::take_plain_bytes(std::string& text, std::size_t limit, char stop) {
    if (!in_blocks_)
        return 0;
    const std::size_t start = text.size();
    while (text.size() < limit && (taken_ < block_.size() || fill_block())) {
        const std::string_view rest =
            std::string_view{block_}.substr(taken_, std::min(block_.size() - taken_, limit - text.size()));
        // Each search covers only the part before the nearest stopper so far. With ab;c and an LF
        // as the rest and a semicolon as stop, run goes from 5 to 4 at the LF, then to 2.
        std::size_t run = rest.size();
        for (const char stopper : {'\n', '\r', stop})
            run = std::min(run, rest.substr(0, run).find(stopper));
        text.append(rest.substr(0, run));
        taken_ += run;
        if (run != rest.size())
            break;
    }
    return text.size() - start;
}

bool InputFile::fill_block() {
    constexpr std::size_t block_size = 4096;
    block_.resize(block_size);
    // The size shrinks to the bytes really read, so a short block is also used up when taken_
    // reaches its size.
    block_.resize(std::fread(block_.data(), 1, block_size, stream_.get()));
    taken_ = 0;
    check_read();
    return !block_.empty();
}

void InputFile::check_read() const {
    if (std::ferror(stream_.get()) != 0)
        throw system_file_error(name_, errno);
}

OutputFile::OutputFile(std::string name) : name_{std::move(name)}, stream_{open(name_, Direction::Write)} {}

void OutputFile::write(std::string_view text) {
    check(text.empty() || std::fwrite(text.data(), 1, text.size(), stream_.get()) == text.size());
}

void OutputFile::flush() {
    check(std::fflush(stream_.get()) == 0);
}

void OutputFile::close() {
    // Flushing while stream_ still owns the file leaves it to discard or the destructor to close
    // if this throws.
    flush();
    if (!is_standard(stream_.get()))
        check(std::fclose(stream_.release()) == 0);
}

void OutputFile::write_through() {
    // The console is shared with other writers, so it keeps its buffer.
    if (!is_standard(stream_.get()))
        check(std::setvbuf(stream_.get(), nullptr, _IONBF, 0) == 0);
}

void OutputFile::discard() {
    stream_.reset();
    std::error_code ignored;
    // symlink_status does not follow a link, so the link itself is not taken for a regular file
    // and stays.
    if (device_of(name_) == Device::Disk && is_regular_file(std::filesystem::symlink_status(name_, ignored)))
        std::filesystem::remove(name_, ignored);
}

void OutputFile::check(bool succeeded) const {
    if (!succeeded)
        throw system_file_error(name_, errno);
}

// Has to run before the OutputFile is constructed, because opening with "wb" already empties the
// file.
void refuse_to_overwrite(const std::string& in_use, const std::string& output) {
    if (device_of(in_use) != Device::Disk || device_of(output) != Device::Disk)
        return;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(in_use, ignored) && std::filesystem::equivalent(in_use, output, ignored))
        throw FileError{output, failures::file_in_use};
}

} // namespace zelvan
