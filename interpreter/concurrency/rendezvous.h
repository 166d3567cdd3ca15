// Where processes meet: the channel or entry at which the first to arrive waits and the second wakes it, and the
// records by which a process waits at several of them at once.
#pragma once

#include "interpreter/concurrency/kernel.h"
#include "pcode/cell_layouts.h"
#include "pcode/opcode.h"

namespace zelvan::interpreter {

/// The three cells with which a channel or entry variable begins.
class MeetingPoint {
public:
    MeetingPoint(Kernel& kernel, Address address) : kernel_{kernel}, address_{address} {}

    Address address() const { return address_; }
    /// 0 while nobody is there. What else it holds is up to the channel or entry.
    int state() const { return cell(layout::MeetingPoint::state).integer(); }
    bool idle() const { return state() == 0; }

    /// Leaves word that the current process waits here, and where it is to go on.
    void register_current(int state, CodeIndex resume_at) const;
    /// Ends the wait of the process that is registered here, with all its other alternatives.
    void wake_partner() const;

protected:
    Kernel& kernel() const { return kernel_; }

private:
    Cell& cell(int offset) const { return kernel_.storage[address_ + offset]; }

    Kernel& kernel_;
    Address address_;
};

/// A select pushes one whole record for each open alternative. A plain operation that has to wait leaves the first
/// cell.
class AltRecord {
public:
    static constexpr int size = layout::AltRecord::size;

    /// Record number `index` of those that lie from `altbase` upwards.
    AltRecord(const Storage& storage, Address altbase, int index) : storage_{storage}, base_{altbase + index * size} {}

    /// The channel or entry.
    Address object() const { return cell(layout::AltRecord::object); }
    bool is_timeout() const { return object() == 0; }
    AlternativeKind kind() const { return static_cast<AlternativeKind>(cell(layout::AltRecord::kind)); }
    /// Where a message comes from or goes to. A single value to be sent lies in the record itself.
    Address data() const {
        return kind() == AlternativeKind::WriteValue ? base_ + layout::AltRecord::data : cell(layout::AltRecord::data);
    }
    /// The cells of a message, or the seconds of a timeout.
    int count() const { return cell(layout::AltRecord::count); }
    CodeIndex resume() const { return cell(layout::AltRecord::resume); }
    int replicator() const { return cell(layout::AltRecord::replicator); }

private:
    int cell(int offset) const { return storage_[base_ + offset].integer(); }

    const Storage& storage_;
    Address base_;
};

/// Suspends the current process on what it has just popped: `count` records, of which the first is at `altbase`.
void await_alternatives(Kernel& kernel, Address altbase, int count);
/// Withdraws the process from all that it waits for.
void clear_select(Storage& storage, Process& process);

} // namespace zelvan::interpreter
