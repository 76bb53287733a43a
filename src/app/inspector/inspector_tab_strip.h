#pragma once

#include "inspector/tab_set.h"

#include <QWidget>
#include <vector>

class QHBoxLayout;

namespace zyp::app {

class InspectorTabButton;

// The row of tabs of a device window: a slate-100 strip with radius 10 and a 4 px inset in which
// the tabs share the width equally, each with its 14 px icon and 12 px semibold label; the shown
// tab is white with a light shadow. A tab too narrow for its label shows the icon alone.
class InspectorTabStrip : public QWidget {
    Q_OBJECT
public:
    explicit InspectorTabStrip(QWidget* parent = nullptr);

    // Rebuilds the buttons only when the list changed.
    void setTabs(model::DeviceType type, const std::vector<inspector::TabKey>& tabs,
                 inspector::TabKey shown);
    const std::vector<inspector::TabKey>& tabs() const { return m_tabs; }
    // The button of a tab, for tests; null when the tab is not listed.
    QWidget* buttonFor(inspector::TabKey key) const;

signals:
    void tabChosen(zyp::inspector::TabKey key);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* m_row;
    std::vector<inspector::TabKey> m_tabs;
    std::vector<InspectorTabButton*> m_buttons;
};

} // namespace zyp::app
