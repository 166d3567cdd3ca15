/*
 * Turns key names, text and button names into QTest events for a window. The focused widget is
 * looked up again before each key, so one that moves the focus decides where the next lands.
 */
#include "tests/editor/support/input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace zelvan::editor {
namespace {

// Without a window manager, nobody gives the focus back to a window when its dialog closes.
QWidget* focused_in(QWidget& window) {
    if (!window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    return window.focusWidget() != nullptr ? window.focusWidget() : &window;
}

} // namespace

void press(QWidget& window, const QString& keys) {
    for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QKeyCombination key = QKeySequence::fromString(name)[0];
        QTest::keyClick(focused_in(window), key.key(), key.keyboardModifiers());
    }
}

void type(QWidget& window, const QString& text) {
    for (const QChar character : text) {
        if (character == u'\n')
            press(window, "Return");
        else
            QTest::sendKeyEvent(QTest::Click, focused_in(window), Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void click(QWidget& parent, const QString& name) {
    auto& button = child<QAbstractButton>(parent, name);
    const int middle = button.height() / 2;
    // Half the height from the left edge lies on the indicator of a check box or radio button: at
    // height 20 the click lands at (10, 10), however wide the widget is.
    QTest::mouseClick(&button, Qt::LeftButton, {}, {middle, middle});
}

} // namespace zelvan::editor
