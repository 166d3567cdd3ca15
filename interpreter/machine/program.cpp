/*
 * Answers the lookups in the object record that need more than an index check: a real must be
 * finite, a string must lie within its table, and a chain must end.
 */
#include "interpreter/machine/program.h"

#include <cmath>

namespace zelvan::interpreter {

float Program::real(int index) const {
    const float value = checked_element(record_.reals, index, 1).value();
    require_well_formed(std::isfinite(value));
    return value;
}

// The view points into the record and lasts no longer than it.
std::string_view Program::string(int first, int length) const {
    require_well_formed(first >= 0 && length >= 0 && first + length <= std::ssize(record_.strings));
    return {record_.strings.data() + first, static_cast<std::size_t>(length)};
}

std::vector<int> Program::chain(int block_index) const {
    std::vector<int> members;
    // Identifier 0 ends the chain, so a lastentry of 0 gives an empty list.
    for (int index = block(block_index).lastentry; index != 0; index = identifier(index).link) {
        require_well_formed(members.size() < record_.identifiers.size()); // or else the links go round in a circle
        members.push_back(index);
    }
    return members;
}

} // namespace zelvan::interpreter
