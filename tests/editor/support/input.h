// The user's hands.
#pragma once

#include "tests/editor/support/printers.h"

#include <QWidget>

namespace zelvan::editor {

// The keys go to the widget of `window` that has the focus. They are separated by blanks: "Ctrl+Home Shift+Down".
void press(QWidget& window, const QString& keys);
void type(QWidget& window, const QString& text);

// For a button, a check box or a radio button.
void click(QWidget& parent, const QString& name);

template <typename Widget>
Widget& child(const QObject& parent, const QString& name = {}) {
    auto* found = parent.findChild<Widget*>(name);
    if (found == nullptr)
        qFatal("There is no component \"%s\" of that kind", qPrintable(name));
    return *found;
}

} // namespace zelvan::editor
