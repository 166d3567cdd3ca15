// How many storage cells the compiler sets aside for the things that the machine manages.
#pragma once

namespace zelvan::cell_counts {

inline constexpr int frame_header = 5;
inline constexpr int channel = 3;
inline constexpr int entry = 3; // its parameters follow
inline constexpr int monitor = 2;
inline constexpr int resource = 3;
inline constexpr int guard_queue = 1;
inline constexpr int process_variable = 1;

} // namespace zelvan::cell_counts
