#include "editor/forms/about_box.h"
#include "tests/editor/support/window_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    expect_dialog("Búsqueda", [](QDialog& dialog) {
        EXPECT_FALSE(child<QWidget>(dialog, "BReemplazarTodo").isEnabled());
        click(dialog, "CBWholeWord");
        click(dialog, "RBComienzo");
        click(dialog, "BOK");
    });
    press("End F3");
    EXPECT_EQ(selection_of(editor().textCursor()), (Span{0, 3}));
    press("F3");
    EXPECT_EQ(selection_of(editor().textCursor()), (Span{14, 17}));
    expect_message("Búsqueda", "No hay más ocurrencias de 'sem'");
    press("F3");
}

TEST_F(Search, ReplacesWithinTheSelectionAndThenBeyondIt) {
    open("a.zlv", "a a\na a");
    expect_dialog("Búsqueda", [](QDialog& dialog) {
        EXPECT_EQ(child<QComboBox>(dialog, "CBTexto").currentText(), "a a");
        editor::press(dialog, "A Tab B");
        click(dialog, "BReemplazarTodo");
    });
    press("Shift+End Ctrl+R");
    EXPECT_EQ(editor().text(), "b b\na a");
    press("F3");
    EXPECT_EQ(editor().text(), "b b\nb b");
}

TEST_F(Search, RemembersEachAcceptedTextOnce) {
    for (const QString text : {"one", "two", "ONE", "", "t"}) {
        expect_dialog("Búsqueda", [&](QDialog& dialog) {
            editor::press(dialog, "Del");
            editor::type(dialog, text + u'\n');
        });
        expect_message("Búsqueda", "No hay más ocurrencias de '" + text + "'");
        press("Ctrl+B");
    }
    expect_dialog("Búsqueda", [](QDialog& dialog) { editor::press(dialog, "X Esc"); });
    press("Ctrl+B");
    const auto& dialog = child<QDialog>(window(), "FBuscar");
    EXPECT_EQ(history_of(dialog, "CBTexto"), (QStringList{"t", "ONE", "two"}));
    EXPECT_EQ(history_of(dialog, "CBReemplazar"), QStringList{});
}

TEST_F(Search, HasTheBorderOfAToolWindow) {
    expect_dialog("Búsqueda", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowType(), Qt::Tool);
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "resizable";
        EXPECT_EQ(dialog.windowHandle()->maximumSize(), dialog.size());
        editor::press(dialog, "Esc");
    });
    press("Ctrl+B");
}

class Configuration : public WindowTest {
protected:
    void configure(const QString& tab_width, const QString& button) {
        expect_dialog("Configuración", [=](QDialog& dialog) {
            click(dialog, "CBNumerosLinea");
            auto& field = child<QLineEdit>(dialog, "ETabulador");
            field.clear();
            QTest::keyClicks(&field, tab_width);
            editor::press(dialog, "Ctrl+Tab");
            click(dialog, "CBAlternativo");
            click(dialog, button);
        });
        if (tab_width.isEmpty())
            expect_message("Error", "El ancho del tabulador");
        action("AConfiguracion").trigger();
    }
};

TEST_F(Configuration, AppliesAtOnceAndIsWrittenAtExit) {
    configure("4", "BCancelar");
    EXPECT_EQ(editor().options(), EditOptions{});

    configure("-x4", "BAceptar");
    const EditOptions chosen{.eoLineNumbers = false, .tab_width = 4};
    EXPECT_EQ(editor().options(), chosen);
    EXPECT_EQ(configuration.files("*"), QStringList{});

    window().close();
    EXPECT_THAT(configuration.read("ZLVEditor.ini").simplified().split(' '),
                testing::ElementsAre("[General]", "AltExec=1", "GuardarSiempre=0", "[Editor]", "AutoDesindentar=1",
                                     "AutoIndentar=1", "NumerosDeLinea=0", "TabsInteligentes=1", "Tabulador=4"));
    start();
    EXPECT_EQ(editor().options(), chosen);
}

TEST_F(Configuration, CopesWithAnyTabWidth) {
    configure("", "BAceptar");
    EXPECT_EQ(editor().options(), (EditOptions{.eoLineNumbers = false, .tab_width = 8}));
    for (const auto& [text, width] : {std::pair{"150", 1}, {"99", 99}, {"99999999999", 1}}) {
        configure(text, "BAceptar");
        EXPECT_EQ(editor().options().tab_width, width);
    }
}

TEST(AboutBox, GreetsAfterTheRightDoubleClicks) {
    const QMap<QChar, QString> labels{{u'T', "LEditor1"}, {u'M', "LFabricante"}, {u'V', "LVersion"}};
    for (const auto& [clicks, greets] :
         {std::pair{"TTV", true}, {"TMV", true}, {"TTTV", true}, {"TVV", false}, {"TTMV", false}, {"MTV", false}}) {
        TFAcercaDe box{nullptr};
        box.show();
        for (const QChar label : QString{clicks})
            QTest::mouseDClick(&child<QLabel>(box, labels[label]), Qt::LeftButton);
        EXPECT_EQ(child<QLabel>(box, "LFabricante").text() == u"¡Saludos al Tumbo y al Lirpo!", greets) << clicks;
    }
}

} // namespace
} // namespace zelvan::editor
