/*
 * Shows the editor's modal message boxes and turns failed writes into them. The boxes all go
 * through show_box, and the two write checks through report_unwritten, differing only in what they
 * say of a damaged file. A write that succeeded shows nothing.
 */
#include "editor/forms/messages.h"

namespace zelvan::editor {
namespace {

QMessageBox::StandardButton show_box(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box{icon, title, text, buttons, owner};
    // The default format lets Qt guess, and text that looks like HTML would be shown as rich text.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// `damage` is said when the file was left damaged.
bool report_unwritten(QWidget* owner, const QString& path, const WriteResult& result, const QString& damage) {
    if (!result.written) {
        // Giving both texts to one arg call keeps a "%2" inside the path from being replaced by
        // the reason. trimmed removes the blank lines left at the end by an empty reason.
        const QString text = QString{"No puedo guardar %1\n\n%2"}.arg(path, result.reason).trimmed();
        show_error(owner, result.damaged ? text + "\n\n" + damage : text);
    }
    return result.written;
}

} // namespace

void show_information(QWidget* owner, const QString& title, const QString& text) {
    show_box(owner, QMessageBox::Information, title, text);
}

void show_error(QWidget* owner, const QString& title, const QString& text) {
    show_box(owner, QMessageBox::Critical, title, text);
}

void show_error(QWidget* owner, const QString& text) {
    show_error(owner, "Error", text);
}

bool check_written(QWidget* owner, const QString& path, const WriteResult& result) {
    return report_unwritten(owner, path, result, "El archivo en disco ha quedado dañado.");
}

bool check_saved(QWidget* owner, const QString& path, const WriteResult& result) {
    return report_unwritten(owner, path, result,
                            "El archivo en disco ha quedado dañado, pero el texto sigue en el editor.");
}

QMessageBox::StandardButton PreguntarGuardar(QWidget* owner, const QString& name) {
    const QString text = "El contenido de %1 no ha sido guardado.\n\n¿Desea hacerlo ahora?";
    // With a Cancel button present, Escape or closing the box counts as Cancel.
    return show_box(owner, QMessageBox::Question, "¡Atención!", text.arg(name.isEmpty() ? "[Sin Título]" : name),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

} // namespace zelvan::editor
