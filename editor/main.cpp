/*
 * Starts the editor: checks the display, then builds the application and its window and runs the
 * event loop. The check precedes Application so that a missing display ends in one line on stderr.
 */
#include "editor/forms/application.h"
#include "editor/forms/main_window.h"
#include "editor/platform/display.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace zelvan::editor;
    DisplayCheck display{QStringList{argv + 1, argv + argc}};
    if (const auto& problem = display.unreachable()) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return EXIT_FAILURE;
    }
    const Application application{argc, argv};
    display.release(); // Qt has connected on its own by now
    TFPrincipal FPrincipal{Application::locations()};
    FPrincipal.show();
    return Application::exec();
}
