// Where each cell lies in the things whose storage the compiler lays out and the machine works in.
// Both programs read these offsets from here alone, so the two cannot come apart.
#pragma once

namespace zelvan::layout {

/// The header with which every frame begins. The parameters follow it.
struct Frame {
    static constexpr int result = 0;       // a function's result
    static constexpr int return_pc = 1;    // where the caller goes on
    static constexpr int static_link = 2;  // the display entry that this frame has taken the place of
    static constexpr int dynamic_link = 3; // the caller's frame
    static constexpr int routine = 4;      // the routine's identifier
    static constexpr int header_size = 5;
};

/// A channel, or a process's entry; an entry's parameters follow its three cells.
struct MeetingPoint {
    static constexpr int state = 0;   // 0 while nobody waits there
    static constexpr int resume = 1;  // where the one who waits goes on
    static constexpr int partner = 2; // the slot of the one who waits
    static constexpr int size = 3;
};

/// The cells with which a unit, a monitor or a resource, begins. A monitor has no more; its own variables follow.
struct Unit {
    static constexpr int boundary_queue = 0; // also the lock: 0 while it is free
    static constexpr int urgent_queue = 1;   // those who have resumed a condition and want the monitor back
    static constexpr int size = 2;
};

/// A resource: a unit with one cell more. Its own variables follow.
struct Resource : Unit {
    static constexpr int reevaluation_flag = 2; // true while its guard chain runs
    static constexpr int size = 3;
};

/// The record that a select pushes for each open alternative, above a sentinel cell.
struct AltRecord {
    static constexpr int object = 0;     // the channel or entry; 0 for a timeout
    static constexpr int data = 1;       // where a message comes from or goes to, or a value to be sent
    static constexpr int kind = 2;       // an AlternativeKind
    static constexpr int count = 3;      // the cells of a message, or the seconds of a timeout
    static constexpr int resume = 4;     // where the alternative's body begins
    static constexpr int replicator = 5; // the replicator's value for this record
    static constexpr int size = 6;
};

} // namespace zelvan::layout
