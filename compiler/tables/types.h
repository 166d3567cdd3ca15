// How the compiler describes and classifies types and identifiers.
#pragma once

#include "pcode/enum_set.h"
#include "pcode/object_record.h"

namespace zelvan::compiler {

using TypeSet = EnumSet<TypeCode>;

inline constexpr TypeSet ordinal_types{TypeCode::Integer, TypeCode::Boolean, TypeCode::Char, TypeCode::Enumeration};
inline constexpr TypeSet numeric_types{TypeCode::Integer, TypeCode::Real};
inline constexpr TypeSet standard_types = numeric_types + TypeCode::NoType + TypeCode::Boolean + TypeCode::Char;
/// The types whose values lie on the stack. Of any other, an expression leaves the address.
inline constexpr TypeSet simple_types = standard_types + TypeCode::Enumeration + TypeCode::Bitset;
/// Copying one of these would copy who is waiting on it.
inline constexpr TypeSet synchronising_types{TypeCode::Semaphore, TypeCode::Channel, TypeCode::Condition};

inline constexpr EnumSet<ObjectKind> guarded_kinds{ObjectKind::Grdproc, ObjectKind::Xgrdproc};
inline constexpr auto routine_kinds =
    guarded_kinds + ObjectKind::Procedure + ObjectKind::Function + ObjectKind::Monproc;

/// The type of an operand. Two types are the same when their items are equal.
struct Item {
    TypeCode type = TypeCode::NoType;
    int ref = 0; // which array, record, channel, enumeration, process or entry

    bool operator==(const Item&) const = default;
    bool is(TypeCode code) const { return type == code; }
    /// The fault has been marked, and whatever follows from it is not marked again.
    bool failed() const { return is(TypeCode::NoType); }
};

struct SizedType {
    Item item;
    int size = 0; // in cells
};

/// The type of an identifier that is not a record field: only a field keeps the number of its enumeration in ref.
inline Item item_of(const IdentEntry& identifier) {
    if (identifier.type == TypeCode::Enumeration)
        return {identifier.type, identifier.aux};
    // The ref of a function is its block, and says nothing about its result.
    return {identifier.type, identifier.object == ObjectKind::Function ? 0 : identifier.ref};
}

inline void set_type(IdentEntry& identifier, Item item) {
    identifier.type = item.type;
    if (item.ref != 0)
        (item.is(TypeCode::Enumeration) ? identifier.aux : identifier.ref) = to_word(item.ref);
}

} // namespace zelvan::compiler
