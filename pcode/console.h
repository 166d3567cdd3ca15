// The keyboard and the screen of a console program.
#pragma once

#include "pcode/text_reader.h"
#include "pcode/text_writer.h"

namespace zelvan {

class Console {
public:
    Console(TextReader& input, TextWriter& output) : input_{input}, output_{output} {}

    TextWriter& output() { return output_; }

    /// Whoever wants to read may have to wait, so what was written so far is shown first.
    TextReader& input() {
        output_.flush();
        return input_;
    }

private:
    TextReader& input_;
    TextWriter& output_;
};

} // namespace zelvan
