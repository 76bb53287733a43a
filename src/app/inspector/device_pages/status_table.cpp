#include "inspector/device_pages/status_table.h"

#include "style/palette.h"
#include "widgets/text_label.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>

namespace zyp::app {

namespace {

constexpr int kTextPx = 11;

} // namespace

StatusTable::StatusTable(const QStringList& heads, QWidget* parent)
    : QFrame(parent), m_columns(static_cast<int>(heads.size())) {
    setObjectName(QStringLiteral("statusTable"));
    setStyleSheet(
        palette::sheet(QStringLiteral("QFrame#statusTable { background: %1; border: 1px solid %2;"
                                      " border-radius: 8px; }"),
                       palette::kWhite, palette::kSlate200));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(10, 8, 10, 8);
    m_grid->setHorizontalSpacing(14);
    m_grid->setVerticalSpacing(6);
    for (int column = 0; column < m_columns; ++column) {
        m_grid->addWidget(textLabel(heads[column], kTextPx, QFont::Bold, palette::kSlate500, this),
                          0, column);
        m_grid->setColumnStretch(column, 1);
    }
}

void StatusTable::addRow(const QStringList& cells, const QList<QColor>& colours) {
    const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int column = 0; column < cells.size() && column < m_columns; ++column) {
        const QColor colour = column < colours.size() && colours[column].isValid()
                                  ? colours[column]
                                  : palette::kSlate800;
        auto* cell = textLabel(cells[column], kTextPx, QFont::Normal, colour, this);
        QFont font = mono;
        font.setPixelSize(kTextPx);
        cell->setFont(font);
        cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // In a narrow window a long status ("administratively down") takes a second line
        // instead of being cut at the window's edge.
        cell->setWordWrap(true);
        m_grid->addWidget(cell, m_rows, column);
    }
    ++m_rows;
}

void StatusTable::addSpanningRow(const QString& text) {
    // The text covers one grid row and all columns: in a two-column table without other rows it
    // fills row 1, columns 0 and 1, and the next row becomes 2.
    m_grid->addWidget(textLabel(text, kTextPx, QFont::Normal, palette::kSlate400, this), m_rows, 0,
                      1, m_columns);
    ++m_rows;
}

} // namespace zyp::app
