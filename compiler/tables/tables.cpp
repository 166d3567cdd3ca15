/*
 * Records identifiers, blocks, arrays, channels and enumerations, and answers searches by name or
 * by type. Each block heads a chain of its identifiers, linked from newest to oldest and ended by
 * entry 0, while display_ is the stack of open blocks. New names go into the block on top of that
 * stack, so a block needs an open Scope before its own names are entered. At the end copy_to
 * writes the identifiers, arrays and blocks to the object record.
 */
#include "compiler/tables/tables.h"

#include "compiler/tables/capacity.h"
#include "compiler/tables/predeclared.h"

#include <algorithm>

namespace zelvan::compiler {

// Scopes must end in the reverse of the order in which they began, because the destructor pops
// whatever is on top.
Tables::Scope::Scope(Tables& tables, BlockIndex block) : tables_{tables} {
    capacity::levels.require_room(tables.level());
    tables.display_.push_back(block);
}

void Tables::enter_predeclared() {
    for (const Predeclared& predeclared : predeclared_identifiers()) {
        const IdentIndex index = append_identifier(Name{predeclared.name}, predeclared.object);
        IdentEntry& entry = identifier(index);
        // After empty_identifiers the nameless row gets index 0 and link -1. No search follows
        // that link, since each one stops at entry 0.
        entry.link = to_word(index - 1);
        entry.type = predeclared.type;
        entry.nrm = true;
        entry.adr = to_word(predeclared.adr);
    }
    mainident_ = lastident_;
    block(predeclared_block).lastparam = 1;
}

std::optional<IdentIndex> Tables::enter_identifier(Name name, ObjectKind object) {
    capacity::identifiers.require_room(lastident_ + 1);
    // Only the innermost block is searched, so a name may hide one from an outer scope. A blank
    // name is never found, so it can be entered repeatedly.
    if (search_chain(name, innermost_block()) != no_identifier)
        return std::nullopt;
    return append_identifier(name, object);
}

IdentIndex Tables::append_identifier(Name name, ObjectKind object) {
    capacity::identifiers.require_room(lastident_ + 1);
    Word& head = block(innermost_block()).lastentry;
    IdentEntry& entry = identifier(++lastident_);
    entry.name = name;
    // The old head has to be kept here before it is overwritten. With head 50 and new index 57,
    // entry 57 links to 50 and the head becomes 57.
    entry.link = head;
    entry.object = object;
    entry.lev = static_cast<std::int8_t>(level());
    head = to_word(lastident_);
    return lastident_;
}

std::vector<IdentIndex> Tables::chain(BlockIndex block_index) const {
    std::vector<IdentIndex> members;
    for (IdentIndex index = block(block_index).lastentry; index != no_identifier; index = identifier(index).link)
        members.push_back(index);
    return members;
}

IdentIndex Tables::search_chain(Name name, BlockIndex block_index) {
    if (name == blank_name)
        return no_identifier;
    // The name stops the search at the end of the chain. The last one sought is part of the object file.
    identifier(no_identifier).name = name;
    IdentIndex index = block(block_index).lastentry;
    // An absent name matches at entry 0, so the loop needs no test for the end and the result is
    // no_identifier.
    while (identifier(index).name != name)
        index = identifier(index).link;
    return index;
}

IdentIndex Tables::search_levels(Name name) {
    for (int at = level(); at >= 0; --at)
        if (const IdentIndex found = search_chain(name, display_[at]); found != no_identifier)
            return found;
    return no_identifier;
}

BlockIndex Tables::enter_block() {
    capacity::blocks.require_room(lastblock_);
    // The owning identifier must be the last one entered before this call. No scope is opened
    // here.
    block(++lastblock_).owner = to_word(lastident_);
    return lastblock_;
}

int Tables::enter_array(TypeCode indextype, int low, int high) {
    capacity::arrays.require_room(lastarray_);
    ArrayEntry& entry = array(++lastarray_);
    entry.indextype = indextype;
    entry.low = to_word(low);
    entry.high = to_word(high);
    return lastarray_;
}

int Tables::enter_channel() {
    capacity::channels.require_room(std::ssize(channels_));
    channels_.emplace_back();
    return static_cast<int>(channels_.size());
}

int Tables::enter_enumeration() {
    capacity::enumerations.require_room(std::ssize(enum_table_));
    // The first take_ordinal raises this to 0, so an enumeration of three values ends with 2 as
    // its highest ordinal.
    enum_table_.push_back(-1);
    return static_cast<int>(enum_table_.size());
}

int Tables::highest_ordinal(int ref) const {
    // After a type error, an operand can pass for an enumeration value without belonging to any.
    return ref >= 1 && ref <= std::ssize(enum_table_) ? enum_table_[ref - 1] : 0;
}

bool Tables::contains_kind(TypeSet kinds, Item item) const {
    BlockSet records_seen;
    return contains_kind(kinds, item, records_seen);
}

bool Tables::contains_kind(TypeSet kinds, Item item, BlockSet& records_seen) const {
    if (kinds.contains(item.type))
        return true;
    if (item.is(TypeCode::Array))
        return contains_kind(kinds, {array(item.ref).elemtype, array(item.ref).elemref}, records_seen);
    if (!item.is(TypeCode::Record) || records_seen.test(item.ref))
        return false;
    // Marking the record before its fields are searched ends the recursion if a field leads back
    // to it, and spares a second search of a record used twice.
    records_seen.set(item.ref);
    return std::ranges::any_of(chain(item.ref), [&](IdentIndex field) {
        return contains_kind(kinds, {identifier(field).type, identifier(field).ref}, records_seen);
    });
}

std::optional<int> Tables::structure_size(Item item) const {
    switch (item.type) {
    case TypeCode::Array: return array(item.ref).size;
    case TypeCode::Record: return block(item.ref).framesize;
    case TypeCode::Synch: return 0;
    default: return std::nullopt;
    }
}

void Tables::copy_to(ObjRecord& record) const {
    record.identifiers = identifiers_;
    record.lastident = to_word(lastident_);
    record.mainident = to_word(mainident_);
    record.arrays = arrays_;
    record.lastarray = static_cast<std::uint8_t>(lastarray_);
    // Entry 0 is left out, so block 1 lands in record.blocks[0], while lastblock keeps the number
    // of the last block.
    std::copy(blocks_.begin() + 1, blocks_.end(), record.blocks.begin());
    record.lastblock = static_cast<std::uint8_t>(lastblock_);
}

} // namespace zelvan::compiler
