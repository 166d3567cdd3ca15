// Any bytes, read as a compiler log, as a listing and as a post-mortem report. What the readers give must be safe for
// the editor to index with.
#include "editor/toolchain/compiler_log.h"
#include "editor/toolchain/listing_reader.h"
#include "editor/toolchain/report_reader.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace zelvan::editor;

void require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes{reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
    scan_log(bytes);

    const ListingReader listing{bytes};
    for (const ListedError& error : listing.errors())
        require(error.number >= 0 && error.number < zelvan::contract::listing::error_count && error.line >= 0);

    if (const auto report = parse_report(bytes)) {
        for (const ProcessSection& process : report->processes) {
            require(process.heading > 0 && process.heading < report->lines.size());
            require(listing.line_at(process.pc.value_or(0)).value_or(0) >= 0);
        }
    }
    return 0;
}
