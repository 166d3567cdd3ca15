/*
 * Runs run_compiler through run_console_program, whose result becomes the exit status.
 */
#include "compiler/driver.h"
#include "pcode/console_program.h"

int main(int argc, char** argv) {
    return zelvan::run_console_program(argc, argv, zelvan::compiler::run_compiler);
}
