#include "inspector/field_table.h"

#include "style/palette.h"

#include <QGridLayout>
#include <QLabel>

namespace zyp::app {

namespace {

constexpr int kGap = 6;

QLabel* columnHead(const QString& text, QWidget* parent) {
    auto* head = new QLabel(text, parent);
    QFont font = head->font();
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    head->setFont(font);
    head->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kSlate500));
    return head;
}

} // namespace

FieldTable::FieldTable(std::vector<Column> columns, QWidget* parent)
    : QWidget(parent), m_columns(std::move(columns)), m_grid(new QGridLayout(this)) {
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(kGap);
    m_grid->setVerticalSpacing(kGap);
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        const Column& column = m_columns[c];
        auto* head = columnHead(column.head, this);
        if (column.width > 0)
            head->setFixedWidth(column.width);
        else if (column.weight > 0)
            head->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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
        // Cells of a weighted column ignore their own width, so the weights alone share the room.
        if (column.width > 0)
            cell->setFixedWidth(column.width);
        else if (column.weight > 0)
            cell->setSizePolicy(QSizePolicy::Ignored, cell->sizePolicy().verticalPolicy());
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
