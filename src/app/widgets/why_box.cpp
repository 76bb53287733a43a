#include "widgets/why_box.h"

#include "host/qt_text.h"
#include "inspector/why_finding.h"

#include <QLabel>
#include <QPushButton>

namespace zyp::app {

namespace {

// Finding texts carry labels the student typed: shown as typed, never as markup.
QLabel* plainLine(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

WhyBox::WhyBox(QWidget* parent)
    : InfoBox(Tone::Amber, QStringLiteral("circle-question-mark"), parent) {
    setTitle(qtText(inspector::kWhyTitle));
    m_finding = plainLine(this);
    m_todo = plainLine(this);
    m_more = infoButton(qtText(inspector::kMoreHelp), this);
    addPart(m_finding);
    addPart(m_todo);
    addPart(m_more);
    connect(m_more, &QPushButton::clicked, this, [this] { emit articleRequested(m_article); });
    hide();
}

void WhyBox::showFinding(const diagnosis::Finding* finding) {
    if (!finding) {
        hide();
        return;
    }
    const QString text = qtText(finding->text);
    const QString todo = qtText(inspector::todoLine(*finding));
    if (m_finding->text() != text)
        m_finding->setText(text);
    if (m_todo->text() != todo)
        m_todo->setText(todo);
    m_todo->setVisible(!todo.isEmpty());
    m_article = qtText(finding->article);
    m_more->setVisible(!m_article.isEmpty());
    show();
}

} // namespace zyp::app
