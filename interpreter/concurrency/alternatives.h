// The records on its own stack by which a process describes the channels, entries and timeouts that it waits for.
#pragma once

#include "interpreter/machine/process_table.h"
#include "pcode/opcode.h"

namespace zelvan::interpreter {

/// A select pushes one whole record for each open alternative. A plain operation that has to wait leaves the first
/// cell.
class AltRecord {
public:
    static constexpr int size = 6;

    /// Record number `index` of those that lie from `altbase` upwards.
    AltRecord(const Storage& storage, Address altbase, int index) : storage_{storage}, base_{altbase + index * size} {}

    /// The channel or entry.
    Address object() const { return cell(0); }
    bool is_timeout() const { return object() == 0; }
    AlternativeKind kind() const { return static_cast<AlternativeKind>(cell(2)); }
    /// Where a message comes from or goes to. A single value to be sent lies in the record itself.
    Address data() const { return kind() == AlternativeKind::WriteValue ? base_ + 1 : cell(1); }
    /// The cells of a message, or the seconds of a timeout.
    int count() const { return cell(3); }
    CodeIndex resume() const { return cell(4); }
    int replicator() const { return cell(5); }

private:
    int cell(int offset) const { return storage_[base_ + offset].integer(); }

    const Storage& storage_;
    Address base_;
};

/// Withdraws the process from all that it waits for.
void clear_select(Storage& storage, Process& process);

} // namespace zelvan::interpreter
