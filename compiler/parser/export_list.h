// The names that a monitor or resource promises to export, and which of them it has declared.
#pragma once

#include "compiler/tables/capacity.h"
#include "pcode/name.h"

#include <algorithm>
#include <vector>

namespace zelvan::compiler {

class ExportList {
public:
    void add(Name name) {
        capacity::exports.require_room(std::ssize(exports_));
        exports_.push_back({name, false});
    }

    /// False if the name is not exported.
    bool mark_declared(Name name) {
        const auto found = std::ranges::find(exports_, name, &Export::name);
        if (found == exports_.end())
            return false;
        found->declared = true;
        return true;
    }

    bool all_declared() const { return std::ranges::all_of(exports_, &Export::declared); }

private:
    struct Export {
        Name name;
        bool declared;
    };

    std::vector<Export> exports_;
};

} // namespace zelvan::compiler
