// Parses, checks and generates code in one pass of recursive descent, with a file for each area of the grammar.
// This header holds the state of a parse, the moves that every rule makes, and the rules that one area calls in
// another; each file keeps the rest of its rules to itself.
//
// No error stops it. Every rule is given the symbols that may follow it, and after an error passes symbols up to one
// of those. Whether a rule reads the next symbol before or after it generates an instruction is not a matter of taste:
// it decides the code index that the listing shows on each line, by which the editor finds where a process stood.
#pragma once

#include "compiler/parser/export_list.h"
#include "compiler/parser/scoped.h"
#include "compiler/source/scanner.h"
#include "compiler/tables/capacity.h"
#include "compiler/tables/code_table.h"
#include "compiler/tables/literal_pool.h"
#include "compiler/tables/predeclared.h"
#include "compiler/tables/tables.h"
#include "pcode/cell_counts.h"

#include <optional>
#include <vector>

namespace zelvan::compiler {

/// The level of a process body, and of the declarations of a monitor or resource.
inline constexpr int unit_level = main_level + 1;

/// The program, routine or process being compiled. A unit has none of its own: its cells lie in the main frame.
struct Activation {
    SymbolSet stop;
    int level;
    int data_offset = cell_counts::frame_header;
};

/// The guards of a resource are linked by jumps, so that the machine can run through them all.
struct GuardChain {
    IdentIndex unit;
    std::optional<ForwardJump> open_link = {};
};

/// What is kept of the unit being compiled, which is the monitor or resource whose declarations are read.
struct UnitState {
    IdentIndex current_unit = no_identifier;
    ExportList export_list;
    bool in_guarded_procedure = false;
};

struct Constant {
    Item item;
    int value = 0;
    float real = 0;
};

/// An identifier that is mapped to an address and has cells in its frame all the same.
struct Interrupt {
    IdentIndex identifier;
    int address;
};

struct ControlVariable {
    IdentIndex identifier = no_identifier;
    Item item;
};

enum class ChannelUse { Statement, Alternative };

/// The state of a parse, and the moves that every rule makes.
class Parser {
public:
    Parser(Scanner& source, Tables& names, LiteralPool& pool, CodeTable& output)
        : scanner{source}, tables{names}, literals{pool}, code{output} {}

    Symbol cur_symbol() const { return scanner.cur_symbol(); }
    bool at(SymbolSet symbols) const { return symbols.contains(cur_symbol()); }
    void next_symbol() { scanner.next_symbol(); }
    Symbol take_symbol() {
        const Symbol symbol = cur_symbol();
        next_symbol();
        return symbol;
    }
    bool consume(Symbol symbol) {
        if (!at(symbol))
            return false;
        next_symbol();
        return true;
    }
    /// Where the symbol is missing, the parse goes on as if it were there.
    bool expect(Symbol symbol, CompileError error) { return require(consume(symbol), error); }
    bool require(bool condition, CompileError error) {
        if (!condition)
            mark_error(error);
        return condition;
    }
    void mark_error(CompileError error) { scanner.mark_error(error); }
    void skip_to(SymbolSet stop, CompileError error) { scanner.skip_to(stop, error); }
    void check_symbol(SymbolSet expected, SymbolSet follow, CompileError error) {
        if (!at(expected))
            skip_to(expected + follow, error);
    }
    void check_semicolon();
    /// Statements and operands can nest without filling any table, and so without end. Blocks and types cannot.
    [[nodiscard]] Scoped<int> nest() {
        capacity::nesting.require_room(nesting_);
        return {nesting_, nesting_ + 1};
    }
    SymbolSet block_stop() const { return activation->stop; }
    int level() const { return tables.level(); }
    IdentEntry& identifier(IdentIndex index) { return tables.identifier(index); }
    BlockEntry& block_of(IdentIndex owner) { return tables.block(identifier(owner).ref); }
    /// Whether the monitor or resource being compiled is one of this kind.
    bool inside(TypeCode unit_kind) { return identifier(unit_state.current_unit).type == unit_kind; }
    bool at_identifier();
    Name current_name();
    IdentIndex locate_identifier();
    IdentIndex take_identifier();
    std::optional<IdentIndex> enter_identifier(Name name, ObjectKind object);
    IdentIndex enter_owner(Name name, ObjectKind object);
    std::optional<IdentIndex> declare_name();
    Word allocate_offset(int size, int& data_offset);

    Scanner& scanner;
    Tables& tables;
    LiteralPool& literals;
    CodeTable& code;

    Activation* activation = nullptr;
    UnitState unit_state;
    std::vector<CodeIndex> unit_bodies; // the initialisations that the main program runs first
    std::vector<Interrupt> interrupts;
    int queue_count = 0; // of guarded procedures, which gives each queue its name
    IdentIndex constant_being_defined = no_identifier;
    bool in_process = false;
    bool in_loop = false;
    bool cobegin_seen = false;
    bool cobegin_compiled = false;

private:
    int nesting_ = 0;
};

// The program, and the blocks of the program, its routines and its processes (blocks.cpp).
/// Gives the program's name.
Name compile_heading(Parser& p);
void compile_main_block(Parser& p);
void compile_block(Parser& p, SymbolSet stop, ObjectKind kind, IdentIndex owner);
BlockIndex open_block(Parser& p, IdentIndex owner, SymbolSet heading_start);
void compile_parameters(Parser& p, IdentIndex owner, int& data_offset);
/// `guards` is given where guarded procedures belong.
void compile_declarations(Parser& p, int& data_offset, GuardChain* guards, SymbolSet closers = {});
void compile_declaration(Parser& p, int& data_offset, GuardChain* guards);
void check_forward_resolved(Parser& p);
void compile_statement_part(Parser& p);

// Constants, and the clauses that map a name to an address (constants.cpp).
Constant compile_constant(Parser& p, SymbolSet stop);
void compile_at_clause(Parser& p, std::optional<IdentIndex> mapped, SymbolSet follow);
void enter_interrupt(Parser& p, IdentIndex mapped, int size, int& data_offset);
std::vector<Interrupt>::const_iterator find_interrupt(const Parser& p, IdentIndex mapped);

// Type denoters (types.cpp).
SizedType compile_type(Parser& p, SymbolSet stop);
SizedType type_named_by(const IdentEntry& type_id);

// Declarations of constants, types, variables, parameters and routines (declarations.cpp).
void compile_const_part(Parser& p);
void compile_type_part(Parser& p);
void compile_var_part(Parser& p, int& data_offset);
std::vector<IdentIndex> compile_name_list(Parser& p, SymbolSet after_at = {});
void compile_parameter_list(Parser& p, int frame_level, int& data_offset);
void compile_routine(Parser& p);
std::optional<CompileError> missing_body(const IdentEntry& entry);

// Processes and their entries (processes.cpp).
void compile_process(Parser& p);
void compile_entries(Parser& p);
void match_parameter_list(Parser& p, IdentIndex declared);
void match_provided_entries(Parser& p);
void emit_entry_maps(Parser& p);

// Monitors, resources and guarded procedures (units.cpp).
void compile_unit(Parser& p);
/// False unless the unit being compiled exports the name.
bool mark_exported(Parser& p, Name name);
void compile_guarded_procedure(Parser& p, GuardChain& guards);

// Statements (statements.cpp).
void compile_statement(Parser& p, SymbolSet follow);
void compile_statements(Parser& p, SymbolSet follow);
void compile_further_statements(Parser& p, SymbolSet starters, SymbolSet follow);
ControlVariable compile_loop_start(Parser& p, SymbolSet follow);
void compile_loop_bound(Parser& p, SymbolSet follow, Item control);

// Channel operations, select, and the records of its alternatives (select.cpp).
void compile_channel_operation(Parser& p, SymbolSet follow, IdentIndex channel, int ref, ChannelUse use);
int mapped_offset(Parser& p, IdentIndex index);
void compile_select(Parser& p, SymbolSet follow);
void emit_empty_cell(Parser& p);
void emit_kind_and_count(Parser& p, IdentIndex object, AlternativeKind kind, int count);
/// The last two cells of a record that no replicator repeats. Gives the jump over the body that follows.
ForwardJump finish_record(Parser& p);

// Accept and requeue (accept.cpp).
void compile_accept(Parser& p, SymbolSet follow);
std::optional<ForwardJump> compile_accept_alternative(Parser& p, SymbolSet follow);
void compile_requeue(Parser& p);

// Calls, process starts and their arguments (calls.cpp).
void compile_call(Parser& p, IdentIndex routine);
void compile_process_start(Parser& p, SymbolSet follow, IdentIndex variable);
void compile_unit_call(Parser& p, IdentIndex unit);
void check_call_statement(Parser& p, const IdentEntry& routine);
void emit_unit_entry(Parser& p, IdentIndex unit);
void emit_resource_exit(Parser& p, IdentIndex resource, bool after_requeue);
void compile_entry_call(Parser& p, SymbolSet follow, IdentIndex process);

// Variables and their parts (variables.cpp).
bool is_variable(const IdentEntry& entry);
void load_frame_address(Parser& p, const IdentEntry& variable);
void load_address(Parser& p, const IdentEntry& variable, TypeSet mapped_with_cells = {});
Item compile_variable_factor(Parser& p, SymbolSet follow, const IdentEntry& variable);
Item compile_selector(Parser& p, SymbolSet follow, Item item);

// Expressions (expressions.cpp).
Item compile_expression(Parser& p, SymbolSet follow);
bool compile_expression_of(Parser& p, TypeCode type, SymbolSet follow);
void widen(Parser& p, Item& operand, int depth);
Item compile_literal(Parser& p, TypeCode type, int value);

// The predeclared functions and procedures (standard_functions.cpp, standard_procedures.cpp).
Item compile_standard_function(Parser& p, SymbolSet follow, IdentEntry& function);
void compile_standard_procedure(Parser& p, SymbolSet follow, StandardProcedure procedure);

} // namespace zelvan::compiler
