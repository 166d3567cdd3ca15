// The loaded object record, which is trusted in nothing: every index into it is checked.
#pragma once

#include "interpreter/machine/halt.h"
#include "pcode/object_record.h"

#include <string_view>
#include <vector>

namespace zelvan::interpreter {

class Program {
public:
    explicit Program(const ObjRecord& record) : record_{record} {}

    Name progname() const { return record_.progname; }
    const Instruction& instruction(int index) const { return checked_element(record_.code, index); }
    const auto& code() const { return record_.code; }
    const IdentEntry& identifier(int index) const { return checked_element(record_.identifiers, index); }
    const ArrayEntry& array(int index) const { return checked_element(record_.arrays, index, 1); }
    const BlockEntry& block(int index) const { return checked_element(record_.blocks, index, 1); }
    int framesize(int routine) const { return block(identifier(routine).ref).framesize; }

    float real(int index) const;
    std::string_view string(int first, int length) const;
    /// The identifiers of a block, newest first.
    std::vector<int> chain(int block_index) const;

private:
    const ObjRecord& record_;
};

} // namespace zelvan::interpreter
