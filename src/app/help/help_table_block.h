#pragma once

#include "help/knowledge_base.h"

#include <QScrollArea>

class QLabel;

namespace zyp::app {

// A table of a help article: full width with an outer border and rounded corners, upper-case
// header cells, body cells aligned at the top, the first column semi-bold and at least 110 px
// wide. A table that cannot fit without breaking words scrolls sideways on its own, the rest of
// the article stays put.
class HelpTableBlock : public QScrollArea {
    Q_OBJECT
public:
    HelpTableBlock(const help::Block& block, QWidget* parent = nullptr);

    // The cell at `row` (0 is the header line) and `column`, or nullptr.
    QLabel* cell(int row, int column) const;
    // The narrowest the table gets before it scrolls.
    int tableMinimumWidth() const { return m_minimumWidth; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_table = nullptr;
    std::vector<std::vector<QLabel*>> m_cells; // header line first
    int m_minimumWidth = 0;
};

} // namespace zyp::app
