/*
 * Operates the dialogs through the main window as a user would: an expected dialog or message is
 * announced first, with what to do in it, and then a key or action opens it. The tests cover
 * searching and its history, the options and the file they are kept in, and the size and layout of
 * two dialogs. The last one works on the about box alone, without a main window.
 */
#include "editor/forms/about_box.h"
#include "tests/editor/support/window_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

namespace zelvan::editor {
namespace {

using Search = WindowTest;

QStringList history_of(const QDialog& dialog, const QString& name) {
    const auto& box = child<QComboBox>(dialog, name);
    QStringList history;
    for (int index = 0; index < box.count(); ++index)
        history.append(box.itemText(index));
    return history;
}

TEST_F(Search, ProposesTheWordAtTheCaretAndRepeatsUntilNothingIsLeft) {
    open("a.zlv", "sem semaphore sem");
    // Announced before the key is pressed, because the dialog is dealt with while that key is
    // still being handled.
    expect_dialog("Búsqueda", [](QDialog& dialog) {
        EXPECT_FALSE(child<QWidget>(dialog, "BReemplazarTodo").isEnabled());
        click(dialog, "CBWholeWord");
        click(dialog, "RBComienzo");
        click(dialog, "BOK");
    });
    press("End F3");
    EXPECT_EQ(selection_of(editor().textCursor()), (Span{0, 3}));
    // The second F3 repeats the search without a dialog. As a whole word, "sem" is not found at 4,
    // inside "semaphore", but at 14.
    press("F3");
    EXPECT_EQ(selection_of(editor().textCursor()), (Span{14, 17}));
    expect_message("Búsqueda", "No hay más ocurrencias de 'sem'");
    press("F3");
}

TEST_F(Search, ReplacesWithinTheSelectionAndThenBeyondIt) {
    open("a.zlv", "a a\na a");
    expect_dialog("Búsqueda", [](QDialog& dialog) {
        EXPECT_EQ(child<QComboBox>(dialog, "CBTexto").currentText(), "a a");
        // The qualified name picks the function that takes a widget; the fixture has a press of
        // its own, which sends keys to the window.
        editor::press(dialog, "A Tab B");
        click(dialog, "BReemplazarTodo");
    });
    press("Shift+End Ctrl+R");
    EXPECT_EQ(editor().text(), "b b\na a");
    press("F3");
    EXPECT_EQ(editor().text(), "b b\nb b");
}

TEST_F(Search, RemembersEachAcceptedTextOnce) {
    // "ONE" differs from "one" in case alone and takes its place, and the empty text is not kept:
    // one; two, one; ONE, two; and at last t, ONE, two.
    for (const QString text : {"one", "two", "ONE", "", "t"}) {
        expect_dialog("Búsqueda", [&](QDialog& dialog) {
            // The proposed text is selected when the dialog opens, so Del empties the field.
            editor::press(dialog, "Del");
            editor::type(dialog, text + u'\n');
        });
        expect_message("Búsqueda", "No hay más ocurrencias de '" + text + "'");
        press("Ctrl+B");
    }
    // A text that was typed but then cancelled must not enter the history.
    expect_dialog("Búsqueda", [](QDialog& dialog) { editor::press(dialog, "X Esc"); });
    press("Ctrl+B");
    const auto& dialog = child<QDialog>(window(), "FBuscar");
    EXPECT_EQ(history_of(dialog, "CBTexto"), (QStringList{"t", "ONE", "two"}));
    EXPECT_EQ(history_of(dialog, "CBReemplazar"), QStringList{});
}

TEST_F(Search, HasTheBorderOfAToolWindow) {
    expect_dialog("Búsqueda", [](QDialog& dialog) {
        // The size is checked on the widget and on its native window, since it is the latter that
        // the window manager goes by.
        EXPECT_EQ(dialog.windowType(), Qt::Tool);
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "resizable";
        EXPECT_EQ(dialog.windowHandle()->maximumSize(), dialog.size());
        editor::press(dialog, "Esc");
    });
    press("Ctrl+B");
}

class Configuration : public WindowTest {
protected:
    // Each accepted call flips both check boxes, so the line numbers go off with the first and on
    // again with the second. A test has to count its calls when it compares whole options.
    void configure(const QString& tab_width, const QString& button) {
        expect_dialog("Configuración", [=](QDialog& dialog) {
            click(dialog, "CBNumerosLinea");
            auto& field = child<QLineEdit>(dialog, "ETabulador");
            field.clear();
            // Typed key by key rather than set, so that the field can refuse characters.
            QTest::keyClicks(&field, tab_width);
            editor::press(dialog, "Ctrl+Tab");
            click(dialog, "CBAlternativo");
            click(dialog, button);
        });
        // An empty width brings up a message while the dialog is being accepted, so this must be
        // announced before the action is triggered.
        if (tab_width.isEmpty())
            expect_message("Error", "El ancho del tabulador");
        action("AConfiguracion").trigger();
    }
};

TEST_F(Configuration, AppliesAtOnceAndIsWrittenAtExit) {
    // Cancelling leaves the options as they were, so the next call flips the line numbers from
    // their default again.
    configure("4", "BCancelar");
    EXPECT_EQ(editor().options(), EditOptions{});

    // The field takes neither "-" nor "x", which leaves 4.
    configure("-x4", "BAceptar");
    const EditOptions chosen{.eoLineNumbers = false, .tab_width = 4};
    EXPECT_EQ(editor().options(), chosen);
    // Accepting changes the editor at once but writes no file; that waits until the window closes.
    EXPECT_EQ(configuration.files("*"), QStringList{});

    window().close();
    // Line breaks become blanks here and then separators, which works because no entry contains a
    // blank.
    EXPECT_THAT(configuration.read("ZLVEditor.ini").simplified().split(' '),
                testing::ElementsAre("[General]", "AltExec=1", "GuardarSiempre=0", "[Editor]", "AutoDesindentar=1",
                                     "AutoIndentar=1", "NumerosDeLinea=0", "TabsInteligentes=1", "Tabulador=4"));
    start();
    EXPECT_EQ(editor().options(), chosen);
}

TEST_F(Configuration, CopesWithAnyTabWidth) {
    configure("", "BAceptar");
    EXPECT_EQ(editor().options(), (EditOptions{.eoLineNumbers = false, .tab_width = 8}));
    // 99 is accepted as it stands. 150, and a number too large for an int, both end as 1. Only the
    // width is compared, as the line numbers change with every round.
    for (const auto& [text, width] : {std::pair{"150", 1}, {"99", 99}, {"99999999999", 1}}) {
        configure(text, "BAceptar");
        EXPECT_EQ(editor().options().tab_width, width);
    }
}

class Dialogs : public WindowTest {
protected:
    // Opens the dialog, and looks at it on each of its pages.
    void look_at(const QString& action_name, const QString& title, const std::function<void(QDialog&)>& look) {
        expect_dialog(title, [&](QDialog& dialog) {
            auto* pages = dialog.findChild<QTabWidget*>();
            // A dialog without tabs is looked at once. One with tabs needs a round for each page,
            // because the widgets on the other pages are not visible and would be passed over.
            for (int page = 0; page < (pages != nullptr ? pages->count() : 1); ++page) {
                if (pages != nullptr)
                    pages->setCurrentIndex(page);
                look(dialog);
            }
            // Closes the dialog without accepting it; until then the trigger below does not come
            // back.
            dialog.reject();
        });
        action(action_name).trigger();
    }

    // Nothing in view is cut short or stands outside what holds it, and the dialog cannot be resized.
    static void expect_fixed_and_whole(QDialog& dialog) {
        // These are the widgets below the dialog and not the dialog itself, so each has a parent
        // to be measured against.
        for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            const std::string name = widget->objectName().toStdString();
            // At the size it asks for, a widget is whole too: a tab bar asks for room for its scroll buttons even
            // when all its tabs fit without them.
            const QSize least = widget->minimumSizeHint().boundedTo(widget->sizeHint());
            EXPECT_GE(widget->width(), least.width()) << name;
            EXPECT_GE(widget->height(), least.height()) << name;
            // The geometry of a widget is given in the coordinates of its parent, so it compares
            // directly with the parent's own rectangle.
            EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << name;
        }
        // A label may be held wider than its text by a minimum of its own, and is then whole only if the text fits.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            const QRect room = label->contentsRect();
            // With this flag the "&" before a shortcut letter is not measured as a character.
            const auto flags = static_cast<int>(label->alignment()) | Qt::TextShowMnemonic;
            EXPECT_TRUE(room.contains(label->fontMetrics().boundingRect(room, flags, label->text())))
                << label->objectName().toStdString();
        }
        const QSize size = dialog.size();
        // Asks for twice the size, which a fixed dialog must ignore.
        dialog.resize(size * 2);
        EXPECT_EQ(dialog.size(), size);
        EXPECT_EQ(dialog.windowHandle()->minimumSize(), size);
        EXPECT_EQ(dialog.windowHandle()->maximumSize(), size);
    }

    // Each way the size it was drawn at where all fits in that, else the least that holds it all: so the fonts
    // decide which, and the test holds on any of them.
    static void expect_drawn_size_or_least(QDialog& dialog, QSize drawn) {
        expect_fixed_and_whole(dialog);
        // Width and height are decided separately: drawn at 442 x 230 with a least size of 450 x
        // 200, a dialog would have to be 450 x 230.
        EXPECT_EQ(dialog.size(), drawn.expandedTo(dialog.layout()->totalMinimumSize()));
    }
};

TEST_F(Dialogs, KeepTheSizeTheyWereDrawnAtOrTheLeastThatHoldsThem) {
    look_at("AConfiguracion", "Configuración", [](QDialog& dialog) { expect_drawn_size_or_least(dialog, {442, 230}); });
    look_at("Acercade1", "Acerca de...", [](QDialog& dialog) { expect_drawn_size_or_least(dialog, {349, 228}); });
}

TEST(AboutBox, GreetsAfterTheRightDoubleClicks) {
    const QMap<QChar, QString> labels{{u'T', "LEditor1"}, {u'M', "LFabricante"}, {u'V', "LVersion"}};
    // The letters are double clicks on the labels named above. T, then T or M, then V greets, and
    // a third T does no harm. TTMV does not greet although it ends in TMV, so the last three
    // clicks alone do not decide.
    for (const auto& [clicks, greets] :
         {std::pair{"TTV", true}, {"TMV", true}, {"TTTV", true}, {"TVV", false}, {"TTMV", false}, {"MTV", false}}) {
        // A new box for each sequence, so that no clicks carry over from the one before.
        TFAcercaDe box{nullptr};
        box.show();
        for (const QChar label : QString{clicks})
            QTest::mouseDClick(&child<QLabel>(box, labels[label]), Qt::LeftButton);
        EXPECT_EQ(child<QLabel>(box, "LFabricante").text() == u"¡Saludos al Tumbo y al Lirpo!", greets) << clicks;
    }
}

} // namespace
} // namespace zelvan::editor
