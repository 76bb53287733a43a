#include "inspector/field_table.h"

#include "style/palette.h"
#include "widgets/text_label.h"

#include <QGridLayout>
#include <QLabel>

namespace zyp::app {

namespace {

constexpr int kGap = 6;

QLabel* columnHead(const QString& text, QWidget* parent) {
    auto* head = textLabel(text, 11, QFont::DemiBold, palette::kSlate500, parent);
    head->setWordWrap(true); // a narrow window wraps a head instead of cutting it off
    return head;
}

// The widget's width is left to the column weights; its other policy flags (a wrapping head's
// height for width) stay.
void ignorePreferredWidth(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    widget->setSizePolicy(policy);
}

} // namespace

FieldTable::FieldTable(std::vector<Column> columns, QWidget* parent)
    : QWidget(parent), m_columns(std::move(columns)), m_grid(new QGridLayout(this)) {
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(kGap);
    m_grid->setVerticalSpacing(kGap);
    // Rows are dense: lists and inputs give up some side padding so a docked window still shows
    // "Blokkeren" and "ICMP" whole. This sheet is the cells' own, so it wins over the body's.
    setStyleSheet(QStringLiteral("QComboBox { padding-left: 7px; padding-right: 4px; }"
                                 "QComboBox::drop-down { width: 14px; border: none; }"
                                 "QLineEdit { padding-left: 7px; padding-right: 7px; }"));
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        const Column& column = m_columns[c];
        auto* head = columnHead(column.head, this);
        // A head wider than its fixed column widens the column rather than being cut off.
        if (column.width > 0)
            m_grid->setColumnMinimumWidth(c, column.width);
        else if (column.weight > 0)
            ignorePreferredWidth(head);
        m_grid->addWidget(head, 0, c);
        m_grid->setColumnStretch(c, column.weight);
    }
}

void FieldTable::addRow(const std::vector<QWidget*>& cells) {
    ++m_rows;
    for (int c = 0; c < static_cast<int>(cells.size()) && c < static_cast<int>(m_columns.size());
         ++c) {
        QWidget* cell = cells[c];
        const Column& column = m_columns[c];
        // Cells of a weighted column ignore their preferred width, so the weights share the
        // room; only where a list would no longer show its entries does its own minimum win.
        if (column.width > 0) {
            cell->setFixedWidth(column.width);
        } else if (column.weight > 0) {
            cell->ensurePolished();
            cell->setMinimumWidth(cell->minimumSizeHint().width());
            ignorePreferredWidth(cell);
        }
        m_grid->addWidget(cell, m_rows, c, Qt::AlignVCenter);
        m_cells.push_back(cell);
    }
}

void FieldTable::clearRows() {
    for (QWidget* cell : m_cells) {
        cell->hide();
        m_grid->removeWidget(cell);
        cell->deleteLater();
    }
    m_cells.clear();
    m_rows = 0;
}

} // namespace zyp::app
