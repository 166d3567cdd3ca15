#include "editor/forms/application.h"
#include "editor/forms/main_window.h"

int main(int argc, char** argv) {
    using namespace zelvan::editor;
    const Application application{argc, argv};
    TFPrincipal FPrincipal{Application::locations()};
    FPrincipal.show();
    return Application::exec();
}
