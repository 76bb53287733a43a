#pragma once

#include <QLayout>
#include <vector>

namespace zyp::app {

// Lays its widgets out left to right and starts a new row where the width runs out, so a row of
// buttons stays inside a narrow device window.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(int spacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items (when `place`) and returns the height they take at that width.
    int arrange(const QRect& rect, bool place) const;

    int m_spacing;
    std::vector<QLayoutItem*> m_items;
};

} // namespace zyp::app
