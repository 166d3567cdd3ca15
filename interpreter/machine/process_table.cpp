/*
 * Keeps the main program in slot 0 and the processes in the slots above it, each with its own
 * stack area of the one store. A start runs begin_start, name_new_process and complete_start in
 * that order, with the main program still current but stack_ on the new process's area. After
 * release_processes the started slots take part in scheduling, and the last process to end makes
 * the main program active again.
 */
#include "interpreter/machine/process_table.h"

#include <algorithm>

namespace zelvan::interpreter {

ProcessTable::ProcessTable(Storage& storage) : storage_{storage} {
    proctab_.reserve(max_processes + 1);
    proctab_.push_back({Stack{storage, 0, main_area_size}});
    main_process().active = true;
    for (Slot slot = 1; slot <= max_processes; ++slot)
        proctab_.push_back(fresh_process(slot));
    // Taken last, since current_ and stack_ point into the vector. Later starts assign to an
    // element and add none, so the pointers hold.
    switch_to(main_slot);
}

void ProcessTable::switch_to(Slot slot) {
    curpr_ = slot;
    current_ = &(*this)[slot];
    stack_ = &(*this)[working_slot()].stack;
}

void ProcessTable::build_in(Slot slot) {
    building_ = slot;
    stack_ = &(*this)[slot].stack;
}

Process ProcessTable::fresh_process(Slot slot) const {
    // Slot 1 gets cells 1001 to 1200, and slot 20 gets 4801 to 5000, the end of the store.
    const Address stacklimit = main_area_size + slot * process_area_size;
    return {Stack{storage_, stacklimit - process_area_size + 1, stacklimit}};
}

void ProcessTable::begin_start(const Program& program, int process_type) {
    require_well_formed(working_slot() == main_slot);
    const auto vacant = std::find_if(proctab_.begin() + 1, proctab_.end(), [](const Process& p) { return !p.active; });
    halt_if(vacant == proctab_.end(), HaltCode::TooManyProcesses);

    build_in(static_cast<Slot>(vacant - proctab_.begin()));
    // A slot above highest_started_ is still as the constructor made it. A used one needs an empty
    // stack and cleared wait fields, with the next generation.
    if (building_ <= highest_started_) {
        Process successor = fresh_process(building_);
        successor.generation = static_cast<std::uint16_t>(vacant->generation + 1);
        *vacant = successor;
    }
    vacant->stack.reserve_frame(program, process_type);
}

// With the generation noted, the variable of a process that has ended never comes to name its successor in the slot.
void ProcessTable::name_new_process(Address variable) {
    Process& process = new_process();
    Cell& name = storage_[variable];
    // Set before the check, so that a halt there can still name the process.
    process.procvar = variable;
    halt_if(name.integer() != 0, HaltCode::MultipleActivation);
    name = Cell::noted(building_, process.generation);
}

void ProcessTable::complete_start(const Program& program, int depth) {
    Process& process = new_process();
    process.pc = process.stack.enter_frame(program, depth, end_of_process);
    process.active = true;
    // A reused slot may lie below the highest, which must not sink.
    highest_started_ = std::max(highest_started_, building_);
    build_in(main_slot);
}

Process& ProcessTable::new_process() {
    require_well_formed(curpr_ == main_slot && building_ != main_slot);
    return proctab_[building_];
}

void ProcessTable::release_processes() {
    released_ = true;
    main_process().active = false;
}

void ProcessTable::end_current_process() {
    require_well_formed(curpr_ != main_slot);
    current().active = false;
    if (std::none_of(proctab_.begin() + 1, proctab_.end(), [](const Process& p) { return p.active; }))
        main_process().active = true;
}

Process& ProcessTable::named_by(Address variable) {
    const Cell name = storage_[variable];
    halt_if(name.integer() < 0, HaltCode::NoUniqueName);
    Process& process = (*this)[name.integer()];
    // A variable still at 0 would select the main program's record, so 0 is refused by itself.
    halt_if(name.integer() == 0 || !process.active || process.generation != name.note(), HaltCode::NoSuchProcess);
    return process;
}

const Process& ProcessTable::owner_of(Address address) const {
    // Cell 1200 gives 199 / 200 + 1 = slot 1, and cell 1201 gives slot 2. The address must be
    // above 1000, as 1000 would give slot 1 too.
    return (*this)[(address - main_area_size - 1) / process_area_size + 1];
}

} // namespace zelvan::interpreter
