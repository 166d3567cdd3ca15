/*
 * Moves the record as one block of raw bytes, and cleans up after a failed write before passing
 * the error on.
 */
#include "pcode/object_file.h"

#include "pcode/file_error.h"

namespace zelvan {

void write_object_file(OutputFile& file, const ObjRecord& record) {
    try {
        // setvbuf has to come before the first write.
        file.write_through();
        file.write({reinterpret_cast<const char*>(&record), sizeof record});
        file.close();
    } catch (const FileError&) {
        file.discard();
        throw;
    }
}

ObjRecord load_object_file(InputFile& file) {
    ObjRecord record{};
    if (!file.read_exactly(std::as_writable_bytes(std::span{&record, 1})))
        throw FileError{file.name(), failures::data_format};
    return record;
}

} // namespace zelvan
