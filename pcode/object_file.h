// Moves an object record to and from its file.
#pragma once

#include "pcode/files.h"
#include "pcode/object_record.h"

namespace zelvan {

/// Writes the record and closes the file. A file that cannot take the whole record is removed.
void write_object_file(OutputFile& file, const ObjRecord& record);

/// A file that is too short fails with "Data format". What the record holds is not examined.
ObjRecord load_object_file(InputFile& file);

} // namespace zelvan
