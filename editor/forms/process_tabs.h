// A row of tabs of which none need be chosen.
#pragma once

#include <QTabBar>

namespace zelvan::editor {

class ProcessTabs : public QTabBar {
    Q_OBJECT

public:
    explicit ProcessTabs(QWidget* parent = nullptr);

    // Leaves no tab chosen.
    void set_tabs(const QStringList& captions);

signals:
    // Also when the chosen tab is clicked again.
    void chosen(int index);

private:
    void announce(int index);
};

} // namespace zelvan::editor
