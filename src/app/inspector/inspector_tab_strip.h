#pragma once

#include "inspector/tab_set.h"

#include <QWidget>
#include <vector>

namespace zyp::app {

class InspectorTabButton;

// The tabs of a device window: a slate-100 strip with radius 10 and a 4 px inset in which the tabs
// share the width equally, each with its 14 px icon and 12 px semibold label; the shown tab is
// white with a light shadow. Every tab shows its icon and its whole label: when the window is too
// narrow for one row, the tabs wrap into as few rows as hold them, each row as full as the first.
// Wrapping keeps every tab in sight (a scrolling strip hides some) and keeps the labels the help
// names (shortened ones would not match it).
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
    // How many rows the tabs take at this width.
    int rowsAt(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tabChosen(zyp::inspector::TabKey key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tabs in one row at this width: all of them when their widest fits in each.
    int columnsAt(int width) const;
    void placeButtons();

    std::vector<inspector::TabKey> m_tabs;
    std::vector<InspectorTabButton*> m_buttons;
};

} // namespace zyp::app
