// Where text goes, and the fixed-width fields that listings, reports and the console are made of.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zelvan {

class TextWriter {
public:
    virtual ~TextWriter() = default;

    virtual void write(std::string_view text) = 0;
    virtual void flush() {}

    template <typename... Texts>
    void print(const Texts&... texts) {
        (write(texts), ...);
    }

    template <typename... Texts>
    void line(const Texts&... texts) {
        print(texts..., "\n");
    }
};

class StringWriter final : public TextWriter {
public:
    void write(std::string_view text) override { text_ += text; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A text that is wider than its field widens the field.

inline std::string padding(std::string_view text, int width, char fill = ' ') {
    return std::string(std::max(width - static_cast<int>(text.size()), 0), fill);
}

inline std::string left_aligned(std::string_view text, int width) {
    return std::string{text}.append(padding(text, width));
}

inline std::string right_aligned(std::string_view text, int width, char fill = ' ') {
    return padding(text, width, fill).append(text);
}

inline std::string right_aligned(int number, int width) {
    return right_aligned(std::to_string(number), width);
}

} // namespace zelvan
