#include "editor/forms/process_tabs.h"

namespace zelvan::editor {

ProcessTabs::ProcessTabs(QWidget* parent) : QTabBar{parent} {
    setShape(RoundedSouth);
    setExpanding(false);
    setDrawBase(false);
    connect(this, &QTabBar::currentChanged, this, &ProcessTabs::announce);
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == currentIndex())
            announce(index);
    });
}

// A QTabBar always has a current tab, so that part falls to a hidden one before the others.
void ProcessTabs::set_tabs(const QStringList& captions) {
    const QSignalBlocker quiet{this};
    while (count() > 0)
        removeTab(count() - 1);
    addTab({});
    for (QString caption : captions)
        addTab(caption.replace("&", "&&"));
    setTabVisible(0, false);
    setCurrentIndex(0);
}

void ProcessTabs::announce(int index) {
    if (index > 0)
        emit chosen(index - 1);
}

} // namespace zelvan::editor
