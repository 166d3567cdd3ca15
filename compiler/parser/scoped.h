// Gives a variable a value for the length of a scope.
#pragma once

#include <utility>

namespace zelvan::compiler {

template <typename Value>
class Scoped {
public:
    Scoped(Value& variable, Value value) : variable_{variable}, saved_{std::exchange(variable, value)} {}
    ~Scoped() { variable_ = saved_; }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    Value& variable_;
    Value saved_;
};

} // namespace zelvan::compiler
