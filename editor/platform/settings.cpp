/*
 * Loading and saving both go through the key list in for_each_key, so a setting added there is
 * read and written under one name. Loading starts from the defaults, replaces those for which the
 * file holds an integer, and passes the tab width through valid_tab_width last.
 */
#include "editor/platform/settings.h"

#include <QSettings>

namespace zelvan::editor {
namespace {

// QSettings keeps the keys that have no section under [General], and would write that name itself as [%General].
void for_each_key(auto& settings, auto visit) {
    visit("AltExec", settings.general.AltExec);
    visit("GuardarSiempre", settings.general.GuardarSiempre);
    visit("Editor/AutoIndentar", settings.editor.eoAutoIndent);
    visit("Editor/AutoDesindentar", settings.editor.eoAutoUnindent);
    visit("Editor/TabsInteligentes", settings.editor.eoSmartTabs);
    visit("Editor/NumerosDeLinea", settings.editor.eoLineNumbers);
    visit("Editor/Tabulador", settings.editor.tab_width);
}

// Takes "12" as 12 and "0x1F" as 31; "true" or an empty text gives nothing.
std::optional<int> integer_in(const QString& text) {
    constexpr int decimal = 10;
    constexpr int hexadecimal = 16;
    bool ok = false;
    const int value = text.toInt(&ok, text.startsWith("0x", Qt::CaseInsensitive) ? hexadecimal : decimal);
    return ok ? std::optional{value} : std::nullopt;
}

} // namespace

Settings load_settings(const QString& path) {
    const QSettings file{path, QSettings::IniFormat};
    Settings settings;
    for_each_key(settings,
                 [&](const char* key, auto& value) { value = integer_in(file.value(key).toString()).value_or(value); });
    settings.editor.tab_width = valid_tab_width(settings.editor.tab_width);
    return settings;
}

WriteResult save_settings(const QString& path, const Settings& settings) {
    QSettings file{path, QSettings::IniFormat};
    // The int parameter turns a bool into 0 or 1. Stored as a bool it would read "true", which
    // integer_in refuses at the next load.
    for_each_key(settings, [&](const char* key, int value) { file.setValue(key, value); });
    // Writes now, so that the status read next covers the write.
    file.sync();
    return {.written = file.isWritable() && file.status() != QSettings::AccessError, .reason = {}};
}

} // namespace zelvan::editor
