// A set of the values of a small enumeration, usable in constant expressions.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace zelvan {

/// The enumerators must lie in 0..127.
template <typename Enum>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(Enum member) { halves_[half_of(member)] = bit_of(member); }
    constexpr EnumSet(std::initializer_list<Enum> members) {
        for (const Enum member : members)
            *this = *this + member;
    }

    constexpr bool contains(Enum member) const { return (halves_[half_of(member)] & bit_of(member)) != 0; }
    constexpr bool empty() const { return halves_ == Halves{}; }

    friend constexpr EnumSet operator+(EnumSet a, EnumSet b) {
        a.halves_ = {a.halves_[0] | b.halves_[0], a.halves_[1] | b.halves_[1]};
        return a;
    }

    friend constexpr EnumSet operator-(EnumSet a, EnumSet b) {
        a.halves_ = {a.halves_[0] & ~b.halves_[0], a.halves_[1] & ~b.halves_[1]};
        return a;
    }

private:
    using Halves = std::array<std::uint64_t, 2>;
    static constexpr unsigned half_size = 64;

    static constexpr std::size_t half_of(Enum member) { return static_cast<unsigned>(member) / half_size; }
    static constexpr std::uint64_t bit_of(Enum member) {
        return std::uint64_t{1} << (static_cast<unsigned>(member) % half_size);
    }

    Halves halves_{};
};

} // namespace zelvan
