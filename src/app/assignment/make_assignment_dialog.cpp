#include "assignment/make_assignment_dialog.h"

#include "assignment/assignment_panel.h"
#include "editor/host_services.h"
#include "grading/rules_parser.h"
#include "host/qt_text.h"
#include "model/ascii_text.h"
#include "shell/floating_dialog.h"
#include "shell/prompt_parts.h"
#include "style/palette.h"
#include "toolbox/toolbox_panel.h"
#include "widgets/dialog_parts.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kCardWidth = 560;

QString fieldSheet() {
    return palette::sheet(QStringLiteral("QLineEdit, QPlainTextEdit { background: %1; color: %2;"
                                         " border: 1px solid %3; border-radius: 6px;"
                                         " padding: 5px 8px; font-size: 13px; }"
                                         "QLineEdit:focus, QPlainTextEdit:focus {"
                                         " border-color: %4; }"),
                          palette::kWhite, palette::kSlate800, palette::kSlate300,
                          palette::kBlue600);
}

QLabel* fieldLabel(const QString& text, QWidget* parent) {
    return styledLabel(text, 12, true, palette::kSlate700, parent);
}

QString quietButtonSheet() {
    return palette::sheet(QStringLiteral("QPushButton { background: %1; color: %2;"
                                         " border: 1px solid %3; border-radius: 6px;"
                                         " padding: 6px 12px; font-size: 13px; }"
                                         "QPushButton:hover { background: %4; }"),
                          palette::kWhite, palette::kSlate700, palette::kSlate300,
                          palette::kSlate50);
}

} // namespace

MakeAssignmentDialog::MakeAssignmentDialog(editor::HostServices& host, QWidget* parent)
    : QWidget(parent), m_host(host) {
    setStyleSheet(fieldSheet());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(8);
    column->addWidget(fieldLabel(QStringLiteral("Titel"), this));
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("assignmentTitleField"));
    m_title->setPlaceholderText(QStringLiteral("Bijvoorbeeld: Een thuisnetwerk bouwen"));
    column->addWidget(m_title);
    column->addWidget(fieldLabel(QStringLiteral("Instructies"), this));
    column->addWidget(styledLabel(QStringLiteral("# Kop, - opsomming, 1. stappen; een lege regel "
                                                 "begint een nieuwe alinea."),
                                  11, false, palette::kSlate500, this));
    m_instructions = new QPlainTextEdit(this);
    m_instructions->setObjectName(QStringLiteral("assignmentInstructionsField"));
    m_instructions->setFixedHeight(120);
    column->addWidget(m_instructions);
    column->addWidget(fieldLabel(QStringLiteral("Regels"), this));
    auto* rulesRow = new QHBoxLayout;
    m_choose = new QPushButton(QStringLiteral("Regelbestand kiezen…"), this);
    m_choose->setObjectName(QStringLiteral("chooseRulesButton"));
    m_choose->setCursor(Qt::PointingHandCursor);
    m_choose->setStyleSheet(quietButtonSheet());
    rulesRow->addWidget(m_choose);
    rulesRow->addStretch();
    column->addLayout(rulesRow);
    m_rulesStatus = styledLabel({}, 12, false, palette::kSlate600, this);
    m_rulesStatus->setObjectName(QStringLiteral("rulesStatus"));
    m_rulesStatus->setTextFormat(Qt::PlainText);
    column->addWidget(m_rulesStatus);
    column->addWidget(dividerLine(this));
    column->addWidget(styledLabel(QStringLiteral("VOORBEELD: ZO ZIET DE LEERLING HET"), 11, true,
                                  palette::kSlate500, this));
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("previewBox"));
    box->setStyleSheet(palette::sheet(
        QStringLiteral("#previewBox { background: %1; border: 1px solid %2; border-radius: 6px; }"),
        palette::kWhite, palette::kSlate200));
    // The panel's width, so the teacher sees the same wrapping. Not placed by alignment: an
    // aligned widget gets its plain size hint, too short for its wrapped lines.
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(1, 1, 1, 1);
    m_preview = new AssignmentView(box);
    m_preview->setFixedWidth(ToolboxPanel::kWidth);
    boxRow->addWidget(m_preview);
    box->setFixedWidth(ToolboxPanel::kWidth + 2);
    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(box);
    previewRow->addStretch();
    column->addLayout(previewRow);

    connect(m_choose, &QPushButton::clicked, this, &MakeAssignmentDialog::chooseRules);
    connect(m_title, &QLineEdit::textChanged, this, &MakeAssignmentDialog::updatePreview);
    connect(m_instructions, &QPlainTextEdit::textChanged, this,
            &MakeAssignmentDialog::updatePreview);
    start(std::nullopt);
}

void MakeAssignmentDialog::start(const std::optional<grading::Assignment>& current) {
    m_rulesText.reset();
    m_rules.reset();
    m_rulesStatus->setText(QStringLiteral("Nog geen regelbestand gekozen (.toml, zoals voor "
                                          "zyp-check grade)."));
    m_title->setText(current ? qtText(current->title) : QString());
    m_instructions->setPlainText(current ? qtText(current->instructions) : QString());
    if (current) {
        m_rulesText = current->rulesText;
        m_rules = current->rules;
        m_rulesStatus->setText(
            QStringLiteral("De regels van de huidige opdracht: %1 doelen, %2.")
                .arg(m_rules->rules.size())
                .arg(qtText(grading::pointsText(grading::maximumPoints(*m_rules)))));
    }
    updatePreview();
}

void MakeAssignmentDialog::chooseRules() {
    const auto path = m_host.openDialog("Regelbestand kiezen", {{"Regelbestand", {"toml"}}});
    if (path)
        importRules(*path);
}

void MakeAssignmentDialog::importRules(const std::string& path) {
    const auto name = QFileInfo(QString::fromStdString(path)).fileName();
    const auto read = m_host.readTextFile(path);
    if (!read.text) {
        m_rulesStatus->setText(QStringLiteral("Kon het regelbestand niet lezen: %1 (%2).")
                                   .arg(name, qtText(read.error)));
        return;
    }
    auto parsed = grading::parseRules(*read.text);
    if (const auto* error = std::get_if<grading::RulesError>(&parsed)) {
        m_rules.reset();
        m_rulesText.reset();
        m_rulesStatus->setText(qtText(grading::rulesErrorText(name.toStdString(), *error)));
        m_rulesStatus->setStyleSheet(
            palette::sheet(QStringLiteral("color: %1;"), palette::kRed600));
        updatePreview();
        return;
    }
    m_rules = std::get<grading::RuleSet>(std::move(parsed));
    m_rulesText = *read.text;
    m_rulesStatus->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kGreen700));
    m_rulesStatus->setText(QStringLiteral("%1: %2 doelen, %3.")
                               .arg(name)
                               .arg(m_rules->rules.size())
                               .arg(qtText(grading::pointsText(grading::maximumPoints(*m_rules)))));
    if (m_title->text().trimmed().isEmpty() && !m_rules->title.empty())
        m_title->setText(qtText(m_rules->title));
    updatePreview();
}

std::optional<model::Json> MakeAssignmentDialog::member() const {
    if (!m_rulesText || m_title->text().trimmed().isEmpty())
        return std::nullopt;
    return grading::assignmentMember(m_title->text().trimmed().toStdString(),
                                     m_instructions->toPlainText().toStdString(), *m_rulesText);
}

void MakeAssignmentDialog::updatePreview() {
    grading::Assignment shown;
    shown.title = m_title->text().trimmed().isEmpty() ? std::string("(titel)")
                                                      : m_title->text().trimmed().toStdString();
    shown.instructions = m_instructions->toPlainText().toStdString();
    if (m_rules)
        shown.rules = *m_rules;
    m_preview->showAssignment(shown);
}

MakeAssignmentWindow createMakeAssignmentWindow(QWidget* window, editor::HostServices& host) {
    MakeAssignmentWindow made;
    made.frame =
        new FloatingDialog(QStringLiteral("clipboard"), QStringLiteral("Opdracht maken"), window);
    made.frame->setObjectName(QStringLiteral("makeAssignmentWindow"));
    CardSize size;
    size.width = kCardWidth;
    made.frame->setCardSize(size);
    made.body = new MakeAssignmentDialog(host);
    made.frame->setBody(made.body);
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(20, 10, 20, 14);
    row->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), footer);
    cancel->setObjectName(QStringLiteral("cancelAssignmentButton"));
    cancel->setStyleSheet(quietButtonSheet());
    made.saveButton = new QPushButton(QStringLiteral("Opslaan als opdracht…"), footer);
    made.saveButton->setObjectName(QStringLiteral("saveAssignmentButton"));
    made.saveButton->setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %1;"
                       " border-radius: 6px; padding: 6px 12px; font-size: 13px;"
                       " font-weight: 600; }"
                       "QPushButton:hover { background: %3; border-color: %3; }"
                       "QPushButton:disabled { background: %4; border-color: %4; }"),
        palette::kGreen600, palette::kWhite, palette::kGreen700, palette::kGreen300));
    row->addWidget(cancel);
    row->addWidget(made.saveButton);
    made.frame->setFooter(footer);
    auto* frame = made.frame;
    QObject::connect(cancel, &QPushButton::clicked, frame, [frame] { frame->dismiss(); });
    return made;
}

} // namespace zyp::app
