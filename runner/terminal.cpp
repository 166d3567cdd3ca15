#include "runner/terminal.h"

#include "pcode/contract.h"

#include <array>
#include <cerrno>
#include <clocale>
#include <cstdint>

#include <langinfo.h>
#include <sys/stat.h>

namespace zelvan::runner {
namespace {

constexpr std::string_view utf8 = "UTF-8";
// The name of ASCII, which the C locale gives.
constexpr std::string_view ascii = "ANSI_X3.4-1968";
constexpr unsigned char last_ascii = 0x7F;

std::string_view name_of(Encoding encoding) {
    return encoding == latin1 ? "ISO-8859-1" : utf8;
}

bool is_ascii(std::string_view text) {
    for (const char character : text)
        if (static_cast<unsigned char>(character) > last_ascii)
            return false;
    return true;
}

std::optional<iconv_t> conversion_for(std::string_view source, Encoding encoding, const std::string& terminal) {
    if (name_of(encoding) == terminal || is_ascii(source))
        return std::nullopt;
    iconv_t opened = iconv_open((terminal + "//TRANSLIT").c_str(), std::string{name_of(encoding)}.c_str());
    // Where the system cannot convert, the text goes as it is rather than not at all.
    if (reinterpret_cast<std::intptr_t>(opened) == -1)
        return std::nullopt;
    return opened;
}

} // namespace

std::string terminal_characters() {
    // Taken from the user's locale, after which the program's own is C again, as the console programs expect.
    std::string name;
    if (std::setlocale(LC_CTYPE, "") != nullptr)
        name = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, "C");
    return name.empty() || name == ascii ? std::string{utf8} : name;
}

CharacterConversion::CharacterConversion(std::string_view source, Encoding encoding, const std::string& terminal)
    : conversion_{conversion_for(source, encoding, terminal)} {}

CharacterConversion::~CharacterConversion() {
    if (conversion_)
        iconv_close(*conversion_);
}

std::string CharacterConversion::operator()(std::string_view text) {
    if (!conversion_)
        return std::string{text};
    held_ += text;
    char* in = held_.data();
    std::size_t in_left = held_.size();
    std::string converted;
    std::array<char, 1024> buffer{};
    while (in_left > 0) {
        char* out = buffer.data();
        std::size_t out_left = buffer.size();
        const std::size_t result = iconv(*conversion_, &in, &in_left, &out, &out_left);
        converted.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
        if (result != static_cast<std::size_t>(-1))
            break;
        // A byte that begins no character of the source, or a character with nothing near it, is left out. The rest
        // of a character that the text has cut waits for the next text.
        if (errno == EILSEQ) {
            ++in;
            --in_left;
        } else if (errno != E2BIG) {
            break;
        }
    }
    held_.erase(0, held_.size() - in_left);
    return converted;
}

std::optional<FileState> state_of(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        return std::nullopt;
    return FileState{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

void ShownConsole::write(std::string_view text) {
    if (after_notice_) {
        after_notice_ = false;
        if (state_of(report_) != report_at_notice_)
            screen_.line(where_);
    }
    screen_.write(conversion_(text));
    follow_lines(text);
}

void ShownConsole::flush() {
    screen_.flush();
}

// The interpreter ends its notice with a write of its own: the report is written before the next one.
void ShownConsole::follow_lines(std::string_view text) {
    constexpr std::string_view notice = contract::report::console_notice;
    const std::size_t end = text.rfind('\n');
    if (end == std::string_view::npos) {
        line_.append(text.substr(0, notice.size() + 1 - std::min(line_.size(), notice.size() + 1)));
        return;
    }
    if (end + 1 == text.size()) {
        const std::size_t start = end == 0 ? std::string_view::npos : text.rfind('\n', end - 1);
        const bool whole = start != std::string_view::npos;
        const std::string_view last = whole ? text.substr(start + 1, end - start - 1) : text.substr(0, end);
        const bool is_notice =
            whole ? last == notice
                  : line_.size() + last.size() == notice.size() && notice.starts_with(line_) && notice.ends_with(last);
        if (is_notice) {
            after_notice_ = true;
            report_at_notice_ = state_of(report_);
        }
    }
    line_ = text.substr(end + 1, notice.size() + 1);
}

} // namespace zelvan::runner
