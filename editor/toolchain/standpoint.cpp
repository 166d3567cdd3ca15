#include "editor/toolchain/standpoint.h"

#include "editor/toolchain/lines.h"

namespace zelvan::editor {

// A process that waits, sleeps or halted the run has already executed the instruction that stopped it, and its pc is
// the next one. The instruction that ends a statement is often generated only after the next line has been read, so
// the line that it belongs to is the one that the dump records, not the one whose code starts nearest.
std::optional<int> line_of(const ProcessSection& process, const ListingReader& listing) {
    if (!process.pc)
        return std::nullopt;
    const auto stopped_by = listing.instruction(*process.pc - 1);
    const bool asleep = stopped_by && stopped_by->mnemonic == latin1(contract::listing::sleep_mnemonic);
    if (stopped_by && (process.suspended || process.raised_halt || asleep))
        return stopped_by->line;
    return listing.line_at(*process.pc);
}

} // namespace zelvan::editor
