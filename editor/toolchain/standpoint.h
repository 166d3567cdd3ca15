// Where in the source a process of a post-mortem report stands.
#pragma once

#include "editor/toolchain/listing_reader.h"
#include "editor/toolchain/report_reader.h"

#include <optional>

namespace zelvan::editor {

// The source line, counted from 1, of the statement at which the process stands. Nothing for a process that has
// ended, nor where the listing has no line that begins with the instruction at which the process stands.
std::optional<int> line_of(const ProcessSection& process, const ListingReader& listing);

} // namespace zelvan::editor
