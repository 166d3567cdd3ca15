// How a console program learns the names of its files: from its command line, or else by asking.
#pragma once

#include "pcode/console.h"

#include <span>
#include <string>
#include <string_view>

namespace zelvan {

class CommandTail {
public:
    CommandTail(std::span<const char* const> arguments, Console& console);

    /// The next word, prompting with the parameter's name once the words are used up. It is empty when the input ends
    /// or a character that no name can hold is in the way, and that shows when the file is opened.
    std::string bind_parameter(std::string_view parameter);

private:
    Console& console_;
    std::string unread_;
};

} // namespace zelvan
