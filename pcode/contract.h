// What the editor and `make run` read of the console programs: the compiler's listing and console log, the
// interpreters' exit status, their console after a halt and their post-mortem report. The programs write by these and
// their readers read by them.
#pragma once

#include "pcode/compile_error.h"

#include <cstddef>
#include <string_view>

namespace zelvan::contract {

/// One of the marks below as a text, for writing it.
template <const char& mark>
inline constexpr std::string_view as_text{&mark, 1};

namespace listing {

// The banner, the title and an empty line. The first source line follows them.
inline constexpr int header_lines = 7;

// A marker line, under the source line whose errors it marks, opens with a run of these.
inline constexpr char marker = '*';
// Stands under an error, with the error's number right-aligned in the next two columns.
inline constexpr char caret = '^';
inline constexpr int error_number_width = 2;
// A caret carries the number of a `CompileError`, which is below this.
inline constexpr int error_count = static_cast<int>(CompileError::Count);

// The dump of the generated code opens with this heading and an empty line. A row for each instruction follows them:
// its index, the blanks, the mnemonic and the rest of its fields, and the source line after the last mark.
inline constexpr std::string_view code_dump_heading = "Generated P-code";
inline constexpr int rows_below_heading = 2;
inline constexpr int blanks_before_mnemonic = 5;
inline constexpr int mnemonic_width = 5;
inline constexpr char line_mark = ';';
// A process that sleeps has its pc after the instruction that put it to sleep, which the dump names so.
inline constexpr std::string_view sleep_mnemonic = "sleep";

// The source lines end at an empty line. What follows, up to the dumps of the tables, says why a program did not
// compile; the first dump opens with this heading.
inline constexpr std::string_view symbol_table_heading = "Symbol table";

} // namespace listing

namespace compiler_log {

// A line of the compiler's console output that begins with this says that the listing marks errors.
inline constexpr char errors_mark = '*';
// One that begins with this says that a file could not be read or written, and nothing was compiled.
inline constexpr char failure_mark = '?';
// One that begins with this tells of something that the program asks for and will not get. It compiles all the same.
inline constexpr std::string_view warning_opening = "w - ";

// The editor reads a line of the log in pieces of at most this many characters, and takes each piece for a line.
inline constexpr std::size_t longest_piece = 99;

/// Whether the editor sees the mark in a line of the log: at the start of any of its pieces.
constexpr bool shows_mark(std::string_view line, char mark) {
    for (std::size_t piece = 0; piece < line.size(); piece += longest_piece)
        if (line[piece] == mark)
            return true;
    return false;
}

} // namespace compiler_log

// The exit status of an interpreter that cannot open its object file. Whatever else happens, it ends with 0.
inline constexpr int no_object_code = 255;

namespace report {

// The halt line and the reason line follow the report's title and the banner:
// Abnormal halt in process reader[2] with pc = 58
// Reason:   division by 0
inline constexpr int halt_line = 2;
inline constexpr int reason_line = 3;
inline constexpr std::string_view halt_opening = "Abnormal halt ";
inline constexpr std::string_view in_process = "in process ";
inline constexpr std::string_view with_pc = " with pc = ";
inline constexpr std::string_view reason_label = "Reason:   ";
// The two halts that no instruction of the process that ran last has raised.
inline constexpr std::string_view deadlock = "deadlock";
inline constexpr std::string_view statement_limit_opening = "statement limit of ";
// The console shows the halt line and the reason line too, and three empty lines below them this line.
inline constexpr std::string_view console_notice = "See pmdfile for post-mortem report";

// A section for the main program and for each process opens with the separator line. Below it:
// Process reader[2]
//
// Status:  active
// pc = 57
//
// Process suspended on:
inline constexpr std::string_view separator_line = "----------";
inline constexpr std::string_view process_label = "Process ";
inline constexpr std::string_view status_label = "Status:  ";
// The status of a process that can run on, read whole: "awaiting process termination" begins with the same letter.
inline constexpr std::string_view active = "active";
inline constexpr std::string_view pc_label = "pc = ";
inline constexpr std::string_view suspension_heading = "Process suspended on:";
// The places below the heading at which the editor looks for these lines.
inline constexpr int status_below_heading = 2;
inline constexpr int pc_below_heading = 3;
inline constexpr int suspension_below_heading = 5;
// The global variables follow the sections, below a line of these as wide as the separator line.
inline constexpr char globals_rule = '=';

} // namespace report

} // namespace zelvan::contract
