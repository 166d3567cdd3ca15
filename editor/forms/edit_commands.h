// The commands of the Edit menu, and the upkeep of the actions that depend on the state of the text.
#pragma once

#include <QObject>

namespace Ui {
class FPrincipal;
}

namespace zelvan::editor {

class EditCommands : public QObject {
public:
    explicit EditCommands(const Ui::FPrincipal& ui);

    void ADeshacerExecute();
    void ARehacerExecute();
    void ACortarExecute();
    void ACopiarExecute();
    void APegarExecute();
    void AEliminarExecute();
    void ASeleccionarTodoExecute();

private:
    void ActualizarAcciones();
    void update_paste();

    const Ui::FPrincipal& ui_;
};

} // namespace zelvan::editor
