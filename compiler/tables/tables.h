// What the compiler knows of a program's names and types, and which names are in scope.
#pragma once

#include "compiler/tables/types.h"
#include "pcode/object_record.h"

#include <bitset>
#include <optional>
#include <vector>

namespace zelvan::compiler {

using IdentIndex = int;
using BlockIndex = int;

/// Entry 0 ends every chain and is what a failed search gives: a variable of no type.
inline constexpr IdentIndex no_identifier = 0;

/// Entries are added and completed, never moved or removed, so a reference to one stays good.
class Tables {
public:
    /// Makes a block the innermost scope for as long as it lives.
    class Scope {
    public:
        Scope(Tables& tables, BlockIndex block);
        ~Scope() { tables_.display_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Tables& tables_;
    };

    // Identifiers

    /// Until this is called, the table holds one entry of zeros, which the dump of an empty source shows.
    void empty_identifiers() { lastident_ = -1; }
    /// Enters the names that every program has, as level 0.
    void enter_predeclared();
    /// Enters a name into the innermost scope. Gives nothing, and enters nothing, if that scope has it already.
    std::optional<IdentIndex> enter_identifier(Name name, ObjectKind object);
    /// Enters it without looking for another of the same name.
    IdentIndex append_identifier(Name name, ObjectKind object);

    IdentEntry& identifier(IdentIndex index) { return identifiers_.at(index); }
    const IdentEntry& identifier(IdentIndex index) const { return identifiers_.at(index); }
    IdentIndex lastident() const { return lastident_; }
    IdentIndex mainident() const { return mainident_; }

    /// The identifiers of a block, newest first.
    std::vector<IdentIndex> chain(BlockIndex block) const;
    IdentIndex search_chain(Name name, BlockIndex block);
    /// Searches every open scope, innermost first.
    IdentIndex search_levels(Name name);

    // Blocks and scopes

    /// The new block is owned by the identifier entered last.
    BlockIndex enter_block();
    BlockEntry& block(BlockIndex index) { return blocks_.at(index); }
    const BlockEntry& block(BlockIndex index) const { return blocks_.at(index); }
    BlockIndex lastblock() const { return lastblock_; }

    int level() const { return static_cast<int>(display_.size()) - 1; }
    BlockIndex innermost_block() const { return display_.back(); }

    // Types

    int enter_array(TypeCode indextype, int low, int high);
    ArrayEntry& array(int ref) { return arrays_.at(ref - 1); }
    const ArrayEntry& array(int ref) const { return arrays_.at(ref - 1); }

    int enter_channel();
    /// The type of the values that a channel type carries.
    SizedType& channel_element(int ref) { return channels_.at(ref - 1); }

    int enter_enumeration();
    /// Gives the next ordinal of the enumeration entered last.
    int take_ordinal() { return ++enum_table_.back(); }
    int highest_ordinal(int ref) const;

    /// Whether the type is one of `kinds` or has one among its elements and fields, however deep.
    bool contains_kind(TypeSet kinds, Item item) const;
    /// How many cells a copy of an array, a record or a synchronous value takes. Nothing for any other type.
    std::optional<int> structure_size(Item item) const;

    void copy_to(ObjRecord& record) const;

private:
    using BlockSet = std::bitset<limits::blocks + 1>;
    bool contains_kind(TypeSet kinds, Item item, BlockSet& records_seen) const;

    decltype(ObjRecord::identifiers) identifiers_{};
    IdentIndex lastident_ = 0;
    IdentIndex mainident_ = 0;
    std::array<BlockEntry, limits::blocks + 1> blocks_{}; // entry 0 stays empty, for the ref of a failed operand
    BlockIndex lastblock_ = predeclared_block;
    std::vector<BlockIndex> display_{predeclared_block};
    decltype(ObjRecord::arrays) arrays_{};
    int lastarray_ = 0;
    std::vector<SizedType> channels_;
    std::vector<int> enum_table_;
};

} // namespace zelvan::compiler
