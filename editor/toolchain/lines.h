// The lines of a file that a console program wrote.
#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QStringList>

#include <string_view>

namespace zelvan::editor {

// Lines end at LF or CR LF. Every other byte, NUL included, is one character, so that columns can be counted.
QStringList split_lines(const QByteArray& content);

// A text that the console programs write by, as the lines above hold it.
constexpr QLatin1StringView latin1(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

} // namespace zelvan::editor
