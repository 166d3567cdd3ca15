// A set of the values of a small enumeration, usable in constant expressions.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace zelvan {

/// The enumerators must lie in 0..127.
template <typename Enum>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(Enum member) {
        if (const unsigned bit = bit_of(member); bit < half_size)
            low_ = std::uint64_t{1} << bit;
        else
            high_ = std::uint64_t{1} << (bit - half_size);
    }
    constexpr EnumSet(std::initializer_list<Enum> members) {
        for (const Enum member : members)
            *this = *this + member;
    }

    // The halves are told apart by a choice rather than by an index, so that a set can stay in registers.
    constexpr bool contains(Enum member) const {
        const unsigned bit = bit_of(member);
        return ((bit < half_size ? low_ >> bit : high_ >> (bit - half_size)) & 1U) != 0;
    }
    constexpr bool empty() const { return (low_ | high_) == 0; }

    friend constexpr EnumSet operator+(EnumSet a, EnumSet b) {
        a.low_ |= b.low_;
        a.high_ |= b.high_;
        return a;
    }

    friend constexpr EnumSet operator-(EnumSet a, EnumSet b) {
        a.low_ &= ~b.low_;
        a.high_ &= ~b.high_;
        return a;
    }

private:
    static constexpr unsigned half_size = 64;

    static constexpr unsigned bit_of(Enum member) { return static_cast<unsigned>(member); }

    std::uint64_t low_ = 0;  // members 0..63
    std::uint64_t high_ = 0; // members 64..127
};

} // namespace zelvan
