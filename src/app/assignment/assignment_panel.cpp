#include "assignment/assignment_panel.h"

#include "editor/workspace.h"
#include "help/article_blocks.h"
#include "help/knowledge_base.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "shell/floating_dialog.h"
#include "shell/prompt_parts.h"
#include "style/palette.h"
#include "widgets/dialog_parts.h"
#include "widgets/why_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kPadding = 12;
constexpr int kGap = 8;

// Texts from the file are shown as written, never as markup.
QLabel* plainLabel(const QString& text, int pixelSize, bool bold, const QColor& colour,
                   QWidget* parent) {
    auto* label = styledLabel(text, pixelSize, bold, colour, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* sectionLabel(const QString& text, QWidget* parent) {
    return plainLabel(text.toUpper(), 11, true, palette::kSlate500, parent);
}

// The header that folds the panel: a chevron and "OPDRACHT", like the toolbox's categories.
class FoldHeader : public QToolButton {
public:
    explicit FoldHeader(QWidget* parent) : QToolButton(parent) {
        setCheckable(true);
        setChecked(true);
        setCursor(Qt::PointingHandCursor);
        setText(QStringLiteral("Opdracht"));
        setToolTip(QStringLiteral("Opdracht in- of uitklappen"));
        QFont bold = font();
        bold.setPixelSize(12);
        bold.setBold(true);
        setFont(bold);
        setFixedHeight(34);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), underMouse() ? palette::kSlate50 : palette::kWhite);
        painter.setPen(palette::kSlate200);
        painter.drawLine(rect().topLeft(), rect().topRight());
        const QRectF chevron(kPadding, (height() - 14) / 2.0, 14, 14);
        paintLineIcon(painter, isChecked() ? "chevron-down" : "chevron-right", chevron,
                      palette::kSlate600);
        painter.setPen(palette::kSlate700);
        painter.setFont(font());
        painter.drawText(rect().adjusted(kPadding + 20, 0, -kPadding, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, text().toUpper());
    }
};

QString goalCardSheet() {
    return palette::sheet(QStringLiteral("QFrame#goalRow { background: %1; border: 1px solid %2;"
                                         " border-radius: 10px; }"),
                          palette::kSlate50, palette::kSlate200);
}

QPushButton* articleLink(const QString& title, QWidget* parent) {
    auto* link = new QPushButton(QStringLiteral("Lees: ") + buttonText(title), parent);
    link->setObjectName(QStringLiteral("goalArticle"));
    link->setCursor(Qt::PointingHandCursor);
    link->setFlat(true);
    link->setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                       " padding: 0; text-align: left; font-size: 12px; }"
                       "QPushButton:hover { color: %2; text-decoration: underline; }"),
        palette::kBlue600, palette::kBlue700));
    return link;
}

} // namespace

AssignmentView::AssignmentView(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kGap, kPadding, kGap);
    column->setSpacing(kGap);
    m_title = plainLabel({}, 15, true, palette::kSlate900, this);
    m_title->setObjectName(QStringLiteral("assignmentTitle"));
    column->addWidget(m_title);
    m_instructions = new QWidget(this);
    m_instructionsColumn = new QVBoxLayout(m_instructions);
    m_instructionsColumn->setContentsMargins(0, 0, 0, 0);
    m_instructionsColumn->setSpacing(6);
    column->addWidget(m_instructions);
    column->addWidget(dividerLine(this));
    m_goalsHeading = sectionLabel(QStringLiteral("Doelen"), this);
    column->addWidget(m_goalsHeading);
    auto* goals = new QWidget(this);
    m_goalsColumn = new QVBoxLayout(goals);
    m_goalsColumn->setContentsMargins(0, 0, 0, 0);
    m_goalsColumn->setSpacing(kGap);
    column->addWidget(goals);
    column->addStretch();
}

void AssignmentView::showAssignment(const grading::Assignment& assignment) {
    m_title->setText(qtText(assignment.title));
    while (auto* item = m_instructionsColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto blocks = grading::instructionBlocks(assignment.instructions);
    // Instructions often open with the title as their heading; the panel shows it once.
    if (!blocks.empty() && blocks.front().type == help::BlockType::Heading &&
        blocks.front().text == assignment.title)
        blocks.erase(blocks.begin());
    for (const auto& block : blocks)
        m_instructionsColumn->addWidget(makeBlockWidget(block, m_instructions));
    m_instructions->setVisible(m_instructionsColumn->count() > 0);
    m_rules = assignment.rules.rules;
    showResult(nullptr);
}

void AssignmentView::showResult(const grading::NetworkGrade* grade) {
    for (auto* row : m_rows)
        delete row;
    m_rows.clear();
    auto* parent = m_goalsColumn->parentWidget();
    for (std::size_t i = 0; i < m_rules.size(); ++i) {
        const auto& rule = m_rules[i];
        const auto* result = grade && i < grade->rules.size() ? &grade->rules[i] : nullptr;
        // A card like the toolbox's items.
        auto* row = new QFrame(parent);
        row->setObjectName(QStringLiteral("goalRow"));
        row->setStyleSheet(goalCardSheet());
        auto* rowColumn = new QVBoxLayout(row);
        rowColumn->setContentsMargins(8, 7, 8, 7);
        rowColumn->setSpacing(4);
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        const QString mark = !result ? QStringLiteral("○")
                                     : (result->passed ? QStringLiteral("✓") : QStringLiteral("✗"));
        const QColor markColour =
            !result ? palette::kSlate400 : (result->passed ? palette::kGreen600 : palette::kRed600);
        auto* markLabel = plainLabel(mark, 14, true, markColour, row);
        markLabel->setObjectName(QString::fromLatin1(kGoalMarkName));
        markLabel->setWordWrap(false);
        markLabel->setAlignment(Qt::AlignTop);
        line->addWidget(markLabel, 0, Qt::AlignTop);
        auto* text = plainLabel(qtText(grading::goalText(rule)), 12, false,
                                rule.hidden ? palette::kSlate500 : palette::kSlate800, row);
        text->setObjectName(QStringLiteral("goalText"));
        line->addWidget(text, 1);
        const auto points =
            result ? grading::pointsText(result->points) + " / " + std::to_string(rule.points)
                   : grading::pointsText(rule.points);
        auto* pointsLabel = plainLabel(qtText(points), 11, false, palette::kSlate500, row);
        pointsLabel->setObjectName(QStringLiteral("goalPoints"));
        pointsLabel->setWordWrap(false);
        line->addWidget(pointsLabel, 0, Qt::AlignTop);
        rowColumn->addLayout(line);
        // A hidden goal keeps its secret: its feedback would name what it checks.
        if (result && !result->passed && !rule.hidden)
            addFailure(rule, *result, row, rowColumn);
        m_goalsColumn->addWidget(row);
        m_rows.push_back(row);
    }
}

void AssignmentView::addFailure(const grading::Rule& rule, const grading::RuleResult& result,
                                QWidget* row, QVBoxLayout* rowColumn) {
    if (!result.feedback.empty()) {
        auto* feedback = plainLabel(qtText(grading::goalFeedback(rule, result)), 12, false,
                                    palette::kRed700, row);
        feedback->setObjectName(QString::fromLatin1(kGoalFeedbackName));
        feedback->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rowColumn->addWidget(feedback);
    }
    // The root cause in the box the Ping tab shows under a failed test: the same words and the
    // same button to the article.
    if (!result.causes.empty()) {
        auto* why = new WhyBox(row);
        applyFieldLook(why);
        why->showFinding(&result.causes.front().finding);
        connect(why, &WhyBox::articleRequested, this, &AssignmentView::articleRequested);
        rowColumn->addWidget(why);
        return;
    }
    // Without a diagnosis (conflicts, addresses) the feedback names the articles to read.
    for (const auto& slug : help::citedArticles(result.feedback)) {
        const auto entry = help::findArticle(slug);
        auto* link = articleLink(qtText(entry->article->title), row);
        const QString target = qtText(slug);
        connect(link, &QPushButton::clicked, this,
                [this, target] { emit articleRequested(target); });
        rowColumn->addWidget(link, 0, Qt::AlignLeft);
    }
}

AssignmentPanel::AssignmentPanel(editor::Workspace& workspace, QWidget* parent)
    : QWidget(parent), m_workspace(workspace) {
    setObjectName(QStringLiteral("assignmentPanel"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, palette::kWhite);
    setPalette(colours);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 1, 0); // the toolbox's right border continues
    column->setSpacing(0);
    m_header = new FoldHeader(this);
    column->addWidget(m_header);

    m_view = new AssignmentView;
    // White like the toolbox above, whatever the scroll area's own background.
    m_view->setAutoFillBackground(true);
    m_view->setPalette(colours);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_view);
    m_scroll->viewport()->setAutoFillBackground(false);
    applyThinScrollBars(m_scroll);
    column->addWidget(m_scroll, 1);

    m_footer = new QWidget(this);
    auto* footer = new QVBoxLayout(m_footer);
    footer->setContentsMargins(kPadding, kGap, kPadding, kPadding);
    footer->setSpacing(6);
    m_status = plainLabel({}, 12, true, palette::kSlate700, m_footer);
    m_status->setObjectName(QStringLiteral("assignmentStatus"));
    footer->addWidget(m_status);
    m_check = new QPushButton(qtText(kCheckWorkLabel), m_footer);
    m_check->setObjectName(QStringLiteral("checkWorkButton"));
    m_check->setCursor(Qt::PointingHandCursor);
    m_check->setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %1;"
                       " border-radius: 6px; padding: 7px 10px; font-weight: 600;"
                       " font-size: 13px; }"
                       "QPushButton:hover { background: %3; border-color: %3; }"),
        palette::kGreen600, palette::kWhite, palette::kGreen700));
    footer->addWidget(m_check);
    column->addWidget(m_footer);

    connect(m_header, &QToolButton::toggled, this, &AssignmentPanel::setOpen);
    connect(m_check, &QPushButton::clicked, this, &AssignmentPanel::checkWork);
    connect(m_view, &AssignmentView::articleRequested, this, &AssignmentPanel::articleRequested);
    hide();
    load();
}

void AssignmentPanel::setOpen(bool open) {
    m_open = open;
    if (m_header->isChecked() != open)
        m_header->setChecked(open);
    m_scroll->setVisible(open);
    m_footer->setVisible(open);
    // Folded, the toolbox above takes the column back.
    setSizePolicy(QSizePolicy::Preferred, open ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    setMaximumHeight(open ? QWIDGETSIZE_MAX : m_header->height());
}

void AssignmentPanel::load() {
    m_documentGeneration = m_workspace.documentGeneration();
    m_assignment = grading::readAssignment(m_workspace.documentMembers()).assignment;
    m_result.reset();
    m_changedSinceCheck = false;
    setVisible(m_assignment.has_value());
    if (m_assignment)
        m_view->showAssignment(*m_assignment);
    showStatus();
}

void AssignmentPanel::refresh(editor::ChangeSet changes) {
    if (m_workspace.documentGeneration() != m_documentGeneration) {
        load();
        return;
    }
    if (changes.has(editor::Change::Network) && m_result &&
        editor::isOutdated(*m_result, m_workspace)) {
        m_result.reset();
        m_changedSinceCheck = true;
        m_view->showResult(nullptr);
        showStatus();
    }
}

void AssignmentPanel::checkWork() {
    if (!m_assignment)
        return;
    m_result = editor::checkAssignment(m_workspace, *m_assignment);
    m_changedSinceCheck = false;
    m_view->showResult(&m_result->grade);
    showStatus();
    // In a low window the instructions fill the view; the marks are what the student wants.
    // Scrolled once the new rows are laid out, when the view has its new height.
    QTimer::singleShot(
        0, this, [this] { m_scroll->verticalScrollBar()->setValue(m_view->goalsHeading()->y()); });
}

void AssignmentPanel::showStatus() {
    if (m_result) {
        const auto& grade = m_result->grade;
        QString text = qtText(grading::totalText(grade.points, grade.maximum));
        if (m_result->namedTabMissing && m_assignment && m_assignment->rules.tab)
            text += QStringLiteral(" (tabblad \"%1\" niet gevonden: het actieve tabblad is "
                                   "nagekeken)")
                        .arg(qtText(*m_assignment->rules.tab));
        m_status->setText(text);
        m_status->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"),
                                               grade.points == grade.maximum ? palette::kGreen700
                                                                             : palette::kSlate800));
        m_status->show();
        return;
    }
    if (m_changedSinceCheck) {
        m_status->setText(qtText(kChangedSinceCheck));
        m_status->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kAmber700));
        m_status->show();
        return;
    }
    m_status->clear();
    m_status->hide();
}

} // namespace zyp::app
