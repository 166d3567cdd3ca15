// The one store in which every frame and every variable of a run lies.
#pragma once

#include "interpreter/machine/halt.h"
#include "pcode/word.h"

#include <array>
#include <bit>
#include <cstdint>

namespace zelvan::interpreter {

using Address = int;

/// Holds an integer or a real; the code knows which. A boolean, a char, a bitset and an address are integers.
class Cell {
public:
    constexpr Cell() = default;
    constexpr Cell(int integer) : bits_{static_cast<std::uint16_t>(integer)} {}
    constexpr Cell(bool boolean) : Cell{boolean ? 1 : 0} {}
    constexpr Cell(float real) : bits_{std::bit_cast<std::uint32_t>(real)} {}

    /// An integer fills half a cell. In the other half the machine can keep a note that no program sees.
    static constexpr Cell noted(int integer, std::uint16_t note) {
        Cell cell{integer};
        cell.bits_ |= std::uint32_t{note} << note_shift;
        return cell;
    }

    constexpr int integer() const { return static_cast<Word>(bits_); }
    constexpr bool boolean() const { return integer() == 1; }
    constexpr float real() const { return std::bit_cast<float>(bits_); }
    constexpr std::uint16_t note() const { return static_cast<std::uint16_t>(bits_ >> note_shift); }

    constexpr bool operator==(const Cell&) const = default;

private:
    static constexpr int note_shift = 16;

    std::uint32_t bits_ = 0;
};

inline constexpr int max_processes = 20;
inline constexpr int main_area_size = 1000;
inline constexpr int process_area_size = 200;

class Storage {
public:
    Cell& operator[](Address address) { return checked_element(cells_, address, first_address); }
    const Cell& operator[](Address address) const { return checked_element(cells_, address, first_address); }

    /// Lowest cell first.
    void copy(Address from, Address to, int count) {
        require_well_formed(count >= 0);
        for (int i = 0; i < count; ++i)
            (*this)[to + i] = (*this)[from + i];
    }

private:
    static constexpr Address first_address = 1;

    std::array<Cell, main_area_size + max_processes * process_area_size> cells_;
};

} // namespace zelvan::interpreter
