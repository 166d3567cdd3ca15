#include "interpreter/machine/standard_functions.h"

#include "interpreter/machine/arithmetic.h"

#include <algorithm>
#include <cmath>

namespace zelvan::interpreter {

using enum StandardFunction;

namespace {

int whole_number(double value) {
    halt_if(std::isnan(value) || std::abs(value) > maxint, HaltCode::ArithmeticOverflow);
    return static_cast<int>(value);
}

// A bitset is stored as the number that int gives for it.
int bits(int number) {
    halt_if(number < 0 || number >= 1 << bitsets::capacity, HaltCode::BitsetOutOfBounds);
    return number;
}

// Outside their domains, ln and sqrt give something that is not finite, and halt as an overflow does.
Cell evaluate(StandardFunction function, Cell argument, Kernel& kernel) {
    const int i = argument.integer();
    const double x = argument.real();
    switch (function) {
    case Abs: return std::abs(i);
    case AbsReal: return reals::narrow(std::abs(x));
    case Sqr: return integers::multiply(i, i);
    case SqrReal: return reals::multiply(x, x);
    case Odd: return i % 2 != 0;
    case Chr: return checked_char(i);
    case Succ: return i + 1;
    case Pred: return i - 1;
    case Round: return whole_number(std::nearbyint(x)); // halves go to the even neighbour
    case Trunc: return whole_number(std::trunc(x));
    case Sin: return reals::narrow(std::sin(x));
    case Cos: return reals::narrow(std::cos(x));
    case Exp: return reals::narrow(std::exp(x));
    case Ln: return reals::narrow(std::log(x));
    case Sqrt: return reals::narrow(std::sqrt(x));
    case Arctan: return reals::narrow(std::atan(x));
    case StandardFunction::Random: return kernel.random.below(std::abs(i) + 1);
    case Empty: return kernel.queues.empty(i);
    case Bits: return bits(i);
    default: // ord and int change only the type, as do the two unused numbers below int
        require_well_formed(function == Ord || (function > Bits && function <= Int));
        return argument;
    }
}

} // namespace

void apply_standard_function(StandardFunction function, Kernel& kernel, Console& console) {
    Stack& stack = kernel.stack();
    switch (function) {
    case Eof: return stack.push(console.input().at_end());
    case Eoln: return stack.push(console.input().at_line_end());
    case Clock: return stack.push(static_cast<int>(std::min<Seconds>(kernel.scheduler.clockticks(), maxint)));
    default: stack.top() = evaluate(function, stack.top(), kernel);
    }
}

} // namespace zelvan::interpreter
