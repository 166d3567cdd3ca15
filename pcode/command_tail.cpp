/*
 * Joins the arguments into one unread text and takes names off its front, asking at the console
 * once only separators are left.
 */
#include "pcode/command_tail.h"

namespace zelvan {
namespace {

constexpr std::string_view separators = " \t\f";
constexpr std::size_t longest_answer = 127; // of a typed line, the rest is dropped

// The cast keeps codes above 127 from being negative where char is signed.
bool is_name_character(char character) {
    constexpr std::string_view punctuation_left_out = "\"*+,;=?\x7f";
    constexpr unsigned last_code = 252;
    const auto code = static_cast<unsigned char>(character);
    return code > ' ' && code <= last_code && punctuation_left_out.find(character) == std::string_view::npos;
}

} // namespace

CommandTail::CommandTail(std::span<const char* const> arguments, Console& console) : console_{console} {
    for (const char* argument : arguments)
        unread_.append(" ").append(argument);
}

std::string CommandTail::bind_parameter(std::string_view parameter) {
    // With nothing but separators left, the search gives npos and erase clears the text, so a
    // blank answer prompts again.
    while (unread_.erase(0, unread_.find_first_not_of(separators)).empty()) {
        console_.output().print(parameter, ": ");
        TextReader& answer = console_.input();
        if (answer.at_end())
            return {};
        unread_ = answer.take_line(longest_answer);
    }
    std::string word{unread_.begin(), std::ranges::find_if_not(unread_, is_name_character)};
    // The character that ended the word stays: "a,b" gives "a", then an empty word at each later
    // call.
    unread_.erase(0, word.size());
    return word;
}

} // namespace zelvan
