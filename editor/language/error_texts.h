// The compiler's errors in Spanish.
#pragma once

#include "editor/toolchain/listing_reader.h"

#include <QString>

namespace zelvan::editor {

// "Error E9 (12): se esperaba ';'"
QString describe(ListedError error);

} // namespace zelvan::editor
