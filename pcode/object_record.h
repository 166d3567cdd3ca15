// The object file, byte for byte: all that the compiler hands to the interpreter.
#pragma once

#include "pcode/name.h"
#include "pcode/opcode.h"
#include "pcode/word.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace zelvan {

enum class TypeCode : std::uint8_t {
    NoType, // also the type of an operand that failed to compile
    Integer,
    Real,
    Boolean,
    Char,
    Array,
    Record,
    Semaphore,
    Channel,
    Monvar, // a monitor
    Condition,
    Synch,
    Address,
    Process,
    Entry,
    Enumeration,
    Bitset,
    Resource,
    Protq, // the hidden queue of a guarded procedure
    Count,
};

enum class ObjectKind : std::uint8_t {
    Constant,
    Variable,
    TypeId,
    Procedure,
    Function,
    Monproc,  // a routine that a monitor or resource exports
    Address,  // a variable or entry mapped with "at"
    Grdproc,  // a guarded procedure
    Xgrdproc, // one that its resource exports
    Count,
};

namespace limits {
inline constexpr int code = 2000;
inline constexpr int last_identifier = 150;
inline constexpr int arrays = 20;
inline constexpr int blocks = 50;
inline constexpr int strings = 1500;
inline constexpr int reals = 50;
inline constexpr int levels = 7;
} // namespace limits

inline constexpr int predeclared_block = 1;
inline constexpr int main_block = 2;
inline constexpr int main_level = 1;

/// The place of an instruction, counted from 0: what a listing shows on each line, and a report as the pc.
using CodeIndex = int;

struct Instruction {
    Opcode opcode;
    std::int8_t x;
    std::uint8_t unused;
    Word y;
    Word line;
};

struct IdentEntry {
    Name name;
    Word link; // the identifier declared before it in the same block; 0 ends the chain
    ObjectKind object;
    TypeCode type;
    Word ref;        // its entry in the array or block table
    bool nrm;        // false for a var parameter, and for a routine or process whose body is still to come
    std::int8_t lev; // static level
    Word adr;        // offset of a variable, value of a constant, size of a type, code index of a routine
    Word aux;        // number of its enumeration; for a resource, the code index of its guard chain
};

struct ArrayEntry {
    TypeCode indextype;
    TypeCode elemtype;
    Word indexref;
    Word elemref;
    Word low;
    Word high;
    Word elemsize;
    Word size;
};

struct BlockEntry {
    Word lastentry; // head of the chain of its identifiers
    Word lastparam;
    Word paramsize;
    Word framesize;
    Word owner;
};

/// A real kept as bytes, because the file does not align it.
class StoredReal {
public:
    constexpr StoredReal() = default;
    constexpr explicit StoredReal(float value) : bytes_{std::bit_cast<Bytes>(value)} {}

    constexpr float value() const { return std::bit_cast<float>(bytes_); }

private:
    using Bytes = std::array<std::byte, sizeof(float)>;
    Bytes bytes_{};
};

/// Arrays, blocks and reals are numbered from 1; instructions, identifiers and string characters from 0.
struct ObjRecord {
    std::array<std::byte, 30> reserved;
    Name progname;
    std::array<Instruction, limits::code + 1> code;
    Word lastcode;
    std::array<IdentEntry, limits::last_identifier + 1> identifiers;
    Word lastident;
    std::array<ArrayEntry, limits::arrays> arrays;
    std::uint8_t lastarray;
    std::uint8_t unused_after_lastarray;
    std::array<BlockEntry, limits::blocks> blocks;
    std::uint8_t lastblock;
    std::uint8_t unused_after_lastblock;
    std::array<char, limits::strings + 2> strings;
    Word stringfill;
    std::array<StoredReal, limits::reals> reals;
    Word mainident;
};

// The record is written and read as it lies in memory.
static_assert(std::endian::native == std::endian::little);
static_assert(std::numeric_limits<float>::is_iec559);
static_assert(std::is_trivially_copyable_v<ObjRecord>);
static_assert(std::has_unique_object_representations_v<ObjRecord>, "padding would make files differ by chance");

static_assert(sizeof(Instruction) == 8 && offsetof(Instruction, y) == 4);
static_assert(sizeof(IdentEntry) == 22 && offsetof(IdentEntry, object) == 12 && offsetof(IdentEntry, nrm) == 16);
static_assert(sizeof(ArrayEntry) == 14 && offsetof(ArrayEntry, low) == 6);
static_assert(sizeof(BlockEntry) == 10);
static_assert(offsetof(ObjRecord, progname) == 30);
static_assert(offsetof(ObjRecord, code) == 40);
static_assert(offsetof(ObjRecord, identifiers) == 16050);
static_assert(offsetof(ObjRecord, arrays) == 19374);
static_assert(offsetof(ObjRecord, blocks) == 19656);
static_assert(offsetof(ObjRecord, strings) == 20158);
static_assert(offsetof(ObjRecord, reals) == 21662);
static_assert(sizeof(ObjRecord) == 21864);

} // namespace zelvan
