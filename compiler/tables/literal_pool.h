// The strings and reals of a program, which are too large for an instruction to carry.
#pragma once

#include "pcode/object_record.h"

namespace zelvan::compiler {

/// Both tables do their work just past their last entry, and what is left there goes into the object file too.
class LiteralPool {
public:
    /// Places character `position` of the literal that is being scanned.
    void stage_character(int position, char character);
    /// Keeps the staged literal, and gives the index of its first character.
    int keep_string(int length);

    /// The number of the entry that holds this value, counted from 1.
    int enter_real(float value);
    float real(int index) const { return reals_.at(index - 1).value(); }

    void copy_to(ObjRecord& record) const;

private:
    decltype(ObjRecord::strings) strings_{};
    int stringfill_ = 0;
    decltype(ObjRecord::reals) reals_{};
    int lastreal_ = 0;
};

} // namespace zelvan::compiler
