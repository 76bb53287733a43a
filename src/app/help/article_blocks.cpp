/*
 * Turns one block of a help article into a widget, with the builder chosen by the block's type.
 * Paragraphs and list items pass through articleRichText, which escapes the text and adds bold and
 * line height, and then into a wrapping label whose text can be selected. Headings stay plain
 * text, and tables are left to HelpTableBlock. The caller supplies the parent and puts the result
 * in a layout.
 */
#include "help/article_blocks.h"

#include "help/help_table_block.h"
#include "help/plain_text.h"
#include "host/qt_text.h"
#include "style/palette.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kTextPx = 13;
constexpr int kHeadingPx = 14;
// This is the heading's own top margin, so it adds to the spacing of the layout around it: with
// the 10 px ArticleView puts between blocks, a heading's text starts 20 px below the block before
// it.
constexpr int kHeadingSpaceAbove = 10;
constexpr int kListIndent = 20;

QLabel* textLabel(const QString& richText, QWidget* parent) {
    auto* label = new QLabel(richText, parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setPixelSize(kTextPx);
    label->setFont(font);
    label->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kSlate700));
    return label;
}

QWidget* headingWidget(const help::Block& block, QWidget* parent) {
    auto* label = new QLabel(qtText(block.text), parent);
    label->setObjectName(QStringLiteral("helpHeading"));
    // Without this the label would guess the format, and a heading that looks like markup would be
    // rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(kHeadingPx);
    font.setBold(true);
    label->setFont(font);
    label->setContentsMargins(0, kHeadingSpaceAbove, 0, 0);
    label->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kSlate900));
    return label;
}

// Uses a grid of two columns, so that the wrapped lines of an item stay clear of its marker.
// Bullets and steps differ only in object name and marker; a block without items gives an empty
// widget.
QWidget* listWidget(const help::Block& block, QWidget* parent) {
    auto* list = new QWidget(parent);
    list->setObjectName(block.type == help::BlockType::Steps ? QStringLiteral("helpSteps")
                                                             : QStringLiteral("helpBullets"));
    auto* grid = new QGridLayout(list);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(0, kListIndent);
    grid->setColumnStretch(1, 1);
    int number = 1;
    for (const auto& item : block.items) {
        // The marker sits in the indent, on the first line of its item.
        const QString marker = block.type == help::BlockType::Steps
                                   ? QStringLiteral("%1.").arg(number)
                                   : QStringLiteral("\u2022");
        // The marker takes the same rich text path as its item, because both need the 160% line
        // height for their first lines to be level.
        auto* markerLabel = textLabel(articleRichText(marker.toStdString()), list);
        markerLabel->setWordWrap(false);
        markerLabel->setFixedWidth(kListIndent);
        markerLabel->setTextInteractionFlags(Qt::NoTextInteraction);
        // Steps are numbered from 1, grid rows from 0.
        const int row = number - 1;
        grid->addWidget(markerLabel, row, 0, Qt::AlignTop);
        grid->addWidget(textLabel(articleRichText(item), list), row, 1);
        ++number;
    }
    return list;
}

} // namespace

QString articleRichText(std::string_view text) {
    QString html = QStringLiteral("<div style=\"line-height:160%;\">");
    for (const auto& run : help::boldRuns(text)) {
        // Each run is escaped before its bold tags go on. Escaping the finished string would show
        // the tags as text, and leaving it out would let a "<" in the article start a tag.
        const QString escaped = qtText(run.text).toHtmlEscaped();
        html += run.bold ? QStringLiteral("<b>%1</b>").arg(escaped) : escaped;
    }
    html += QStringLiteral("</div>");
    return html;
}

QWidget* makeBlockWidget(const help::Block& block, QWidget* parent) {
    switch (block.type) {
    case help::BlockType::Heading:
        return headingWidget(block, parent);
    case help::BlockType::Paragraph: {
        auto* label = textLabel(articleRichText(block.text), parent);
        label->setObjectName(QStringLiteral("helpParagraph"));
        return label;
    }
    case help::BlockType::Bullets:
    case help::BlockType::Steps:
        return listWidget(block, parent);
    case help::BlockType::Table:
        return new HelpTableBlock(block, parent);
    }
    // Reached only by a type value outside the cases above; the empty widget lets callers add the
    // result without a null check.
    return new QWidget(parent);
}

} // namespace zyp::app
