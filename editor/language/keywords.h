// The words that are coloured as keywords: the reserved words of Zelvan but "in", and its predeclared types and
// constants.
#pragma once

#include <QStringView>

namespace zelvan::editor {

// `word` is a whole identifier, in any letter case.
bool is_keyword(QStringView word);

} // namespace zelvan::editor
