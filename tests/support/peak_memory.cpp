// Runs a program and writes to standard error the most memory that it held at once, in kilobytes. Being small itself,
// it does not make the figure larger, as a test that started the program straight from its own large image would.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    constexpr int failed = 126;
    if (argc < 2)
        return failed;
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(failed);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return failed;
    std::fprintf(stderr, "%ld\n", usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : failed;
}
