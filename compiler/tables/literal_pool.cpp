/*
 * Stores strings and reals in fixed tables. Characters are staged beyond stringfill_ and belong to
 * the pool only once keep_string moves it past them.
 */
#include "compiler/tables/literal_pool.h"

#include "compiler/tables/capacity.h"

#include <utility>

namespace zelvan::compiler {

void LiteralPool::stage_character(int position, char character) {
    capacity::strings.require_room(stringfill_ + position);
    strings_.at(stringfill_ + position) = character;
}

int LiteralPool::keep_string(int length) {
    return std::exchange(stringfill_, stringfill_ + length);
}

int LiteralPool::enter_real(float value) {
    capacity::reals.require_room(lastreal_);
    reals_.at(lastreal_) = StoredReal{value};
    // The value was placed just past the last entry, so the search must end. With 1.5 and 2.5
    // stored, 2.5 stops at 2 and adds nothing, while 4.0 stops at 3 and becomes a new entry.
    int index = 1;
    while (real(index) != value)
        ++index;
    lastreal_ = std::max(lastreal_, index);
    return index;
}

void LiteralPool::copy_to(ObjRecord& record) const {
    record.strings = strings_;
    record.stringfill = to_word(stringfill_);
    record.reals = reals_;
}

} // namespace zelvan::compiler
