// The settings that last from one start of the editor to the next, and their ini file.
#pragma once

#include "editor/control/edit_options.h"
#include "editor/toolchain/whole_files.h"

namespace zelvan::editor {

struct GeneralOptions {
    bool AltExec = false;        // call the console programs in the alternative way
    bool GuardarSiempre = false; // save before every compile or run

    bool operator==(const GeneralOptions&) const = default;
};

struct Settings {
    GeneralOptions general;
    EditOptions editor;

    bool operator==(const Settings&) const = default;
};

// Whatever is missing or is not an integer keeps its default.
Settings load_settings(const QString& path);
WriteResult save_settings(const QString& path, const Settings& settings);

} // namespace zelvan::editor
