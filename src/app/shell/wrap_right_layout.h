#pragma once

#include <QLayout>
#include <vector>

namespace zyp::app {

// Widgets in rows from left to right, each row pushed to the right, starting a new row when the
// next widget no longer fits: the button rows of the prompts.
class WrapRightLayout : public QLayout {
public:
    WrapRightLayout(QWidget* parent, int spacing);
    ~WrapRightLayout() override;

    void addItem(QLayoutItem* item) override { m_items.push_back(item); }
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Returns the height the rows take.
    int arrange(const QRect& rect, bool apply) const;

    std::vector<QLayoutItem*> m_items;
};

} // namespace zyp::app
