// The files of the console programs. Every operation that fails throws a FileError.
#pragma once

#include "pcode/text_reader.h"
#include "pcode/text_writer.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace zelvan {

/// The device that is standard input when read and standard output when written.
inline constexpr const char* console_device = "CON";

/// Closes a file on disk, and leaves a standard stream open.
struct StreamCloser {
    void operator()(std::FILE* stream) const;
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

class InputFile final : public TextReader {
public:
    explicit InputFile(std::string name);

    const std::string& name() const { return name_; }

    /// False if the file ends before the buffer is full.
    bool read_exactly(std::span<std::byte> buffer);

private:
    std::optional<char> next_byte() override;
    std::size_t take_plain_bytes(std::string& text, std::size_t limit, char stop) override;
    /// False at the end of the file.
    bool fill_block();
    void check_read() const;

    std::string name_;
    Stream stream_;
    // A file of our own is read a block at a time. The standard input is not, since other readers share it.
    bool in_blocks_;
    std::string block_;
    std::size_t taken_ = 0;
};

class OutputFile final : public TextWriter {
public:
    /// Creates the file, or empties it.
    explicit OutputFile(std::string name);

    void write(std::string_view text) override;
    void flush() override;
    /// Unlike the destructor, this reports what could not be written. Nothing may be written afterwards.
    void close();
    /// For a writer that holds what it writes in a buffer of its own: each write then goes to the file at once.
    void write_through();
    /// After a failed write: closes the file and removes it, so that part of it cannot pass for the whole.
    void discard();

private:
    void check(bool succeeded) const;

    std::string name_;
    Stream stream_;
};

/// Fails with "File in use" if creating `output` would wipe out `in_use`, by whatever path or link.
void refuse_to_overwrite(const std::string& in_use, const std::string& output);

} // namespace zelvan
