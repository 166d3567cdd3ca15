#include "runner/run.h"

#include <cstdio>
#include <cstdlib>

// Arguments: the folder to work in, and the source file, named as the student named it.
int main(int argc, char** argv) {
    constexpr int arguments = 3;
    if (argc != arguments) {
        std::fputs("Usage: runner FOLDER SOURCE\n", stderr);
        return EXIT_FAILURE;
    }
    return zelvan::runner::compile_and_run(argv[1], argv[2]);
}
