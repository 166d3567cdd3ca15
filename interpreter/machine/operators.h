// The instructions that take two operands from the stack.
#pragma once

#include "interpreter/machine/arithmetic.h"
#include "interpreter/machine/stack.h"

namespace zelvan::interpreter {

// The right operand is on top. With 10 pushed before 3, subtraction gives 7, which overwrites the
// 10. If apply halts, b is already gone and the left operand is still in place.
template <typename Operator>
void on_integers(Stack& stack, Operator apply) {
    const int b = stack.pop_integer();
    stack.top() = apply(stack.top().integer(), b);
}

template <typename Operator>
void on_reals(Stack& stack, Operator apply) {
    const float b = stack.pop().real();
    stack.top() = apply(stack.top().real(), b);
}

// Both operands are already on the stack, so nothing is short-circuited here.
template <typename Operator>
void on_booleans(Stack& stack, Operator apply) {
    const bool b = stack.pop().boolean();
    stack.top() = apply(stack.top().boolean(), b);
}

inline void index_array(Stack& stack, const ArrayEntry& array) {
    const int index = stack.pop_integer();
    halt_if(index < array.low || index > array.high, HaltCode::InvalidIndex);
    // With low 1, elemsize 4 and a base address of 100, index 3 gives 100 + 2 * 4 = 108. The
    // product is formed in 64 bits so that the check below sees the true address and not a wrapped
    // one.
    const auto element = stack.top().integer() + std::int64_t{index - array.low} * array.elemsize;
    require_well_formed(element >= 0 && element <= maxint);
    stack.top() = static_cast<Address>(element);
}

inline void store_value(Stack& stack, Storage& storage) {
    const Cell value = stack.pop();
    storage[stack.pop_integer()] = value;
}

inline void copy_block(Stack& stack, Storage& storage, int count) {
    // The source lies above the destination. It is popped in a statement of its own because C++
    // does not fix the order in which arguments are evaluated.
    const Address source = stack.pop_integer();
    storage.copy(source, stack.pop_integer(), count);
}

} // namespace zelvan::interpreter
