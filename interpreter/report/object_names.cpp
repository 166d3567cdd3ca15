#include "interpreter/report/object_names.h"

#include "interpreter/concurrency/monitors.h"
#include "interpreter/console/formats.h"

#include <optional>

namespace zelvan::interpreter {

namespace {

/// Narrows an address down, one selector at a time.
class Path {
public:
    Path(const Program& program, Address address) : program_{program}, offset_{address} {
        select_variable(main_block);
        if (type_ == TypeCode::Monvar || type_ == TypeCode::Resource)
            select_in_unit(address);
        // No type contains itself, so none is deeper than the tables are long.
        for (int depth = 0; type_ == TypeCode::Array || type_ == TypeCode::Record; ++depth) {
            require_well_formed(depth < limits::arrays + limits::blocks);
            if (type_ == TypeCode::Array)
                select_element(program_.array(ref_));
            else
                select_member(offset_);
        }
    }

    /// Goes on to the variable at `offset` in the block of the record, unit or process reached so far.
    void select_member(int offset) {
        text_ += '.';
        offset_ = offset;
        select_variable(ref_);
    }

    ObjectName name() const { return {text_, type_}; }

private:
    // Of two at one address the newer is taken: the older has no cells, or is overlaid.
    std::optional<int> find_variable(int block) const {
        std::optional<int> nearest;
        for (const int index : program_.chain(block)) {
            const IdentEntry& entry = program_.identifier(index);
            if (entry.object == ObjectKind::Variable && entry.adr <= offset_ &&
                (!nearest || entry.adr > program_.identifier(*nearest).adr))
                nearest = index;
        }
        return nearest;
    }

    void select_variable(int block) {
        const auto index = find_variable(block);
        if (!index)
            return give_up();
        const IdentEntry& variable = program_.identifier(*index);
        // A guard queue goes by the name of its procedure, which stands just before it.
        text_ += program_.identifier(variable.type == TypeCode::Protq ? *index - 1 : *index).name.trimmed();
        type_ = variable.type;
        ref_ = variable.ref;
        offset_ -= variable.adr;
    }

    // The variables of a unit have their addresses in the main frame.
    void select_in_unit(Address address) {
        const Unit unit{address - offset_};
        if (address == unit.boundary_queue())
            text_ += type_ == TypeCode::Monvar ? " (monitor boundary queue)" : " (resource boundary queue)";
        else if (address == unit.urgent_queue())
            text_ += " (monitor high-priority queue)";
        else
            select_member(address);
    }

    void select_element(const ArrayEntry& array) {
        if (array.elemsize <= 0)
            return give_up();
        text_.append("[").append(index_text(array.indextype, offset_ / array.elemsize + array.low)).append("]");
        type_ = array.elemtype;
        ref_ = array.elemref;
        offset_ %= array.elemsize;
    }

    static std::string index_text(TypeCode type, int index) {
        if (type == TypeCode::Char)
            return {'\'', static_cast<char>(index), '\''};
        return type == TypeCode::Boolean ? format_value(index, ValueKind::Boolean) : std::to_string(index);
    }

    void give_up() {
        text_ += '?';
        type_ = TypeCode::NoType;
    }

    const Program& program_;
    std::string text_;
    TypeCode type_ = TypeCode::NoType;
    int ref_ = 0;
    int offset_; // of the address, within what the text names so far
};

} // namespace

ObjectName object_name(const Program& program, const ProcessTable& processes, Address address) {
    if (address <= main_area_size)
        return Path{program, address}.name();

    // All that anybody can wait on in the area of a process is its entries.
    const Process& owner = processes.owner_of(address);
    Path path{program, owner.procvar};
    path.select_member(address - owner.stack.stackfirst());
    return {path.name().text, TypeCode::Entry};
}

} // namespace zelvan::interpreter
