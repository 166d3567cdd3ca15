/*
 * Runs the interpreter on the real console with unfair scheduling.
 */
#include "interpreter/session.h"

int main(int argc, char** argv) {
    return zelvan::interpreter::run_interpreter(argc, argv, zelvan::interpreter::unfair_scheduling);
}
