// How many storage cells the compiler sets aside for the things that the machine manages.
#pragma once

#include "pcode/cell_layouts.h"

namespace zelvan::cell_counts {

inline constexpr int frame_header = layout::Frame::header_size;
inline constexpr int channel = layout::MeetingPoint::size;
inline constexpr int entry = layout::MeetingPoint::size; // its parameters follow
inline constexpr int monitor = layout::Unit::size;
inline constexpr int resource = layout::Resource::size;
inline constexpr int guard_queue = 1;
inline constexpr int process_variable = 1;

} // namespace zelvan::cell_counts
