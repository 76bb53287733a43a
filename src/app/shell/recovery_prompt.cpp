/*
 * Asks what to do with recovered work, on a card with a message and three buttons. The constructor
 * builds everything once and ask() only changes the question, shows the card and sets the focus. A
 * click is passed on as a signal and does nothing else here, so whoever receives it must also hide
 * the prompt.
 */
#include "shell/recovery_prompt.h"

#include "editor/recovery_copy.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "shell/prompt_parts.h"
#include "style/palette.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

RecoveryPrompt::RecoveryPrompt(QWidget* window)
    : CardOverlay(window, qtText(editor::kRecoveryTitle)) {
    setObjectName(QStringLiteral("recoveryPrompt"));
    card()->setObjectName(QStringLiteral("recoveryCard"));
    m_message = makePromptMessage(card(), QStringLiteral("recoveryMessage"));
    cardLayout()->addWidget(m_message);

    // Names go in as quiet, destructive, main; swapping two would give a button the other's name
    // but not its look.
    const auto buttons =
        makePromptButtons(card(), QStringLiteral("recoveryLater"), QStringLiteral("recoveryDelete"),
                          QStringLiteral("recoveryRestore"));
    m_later = buttons.quiet;
    m_delete = buttons.destructive;
    m_restore = buttons.main;
    m_later->setText(buttonText(qtText(editor::kLaterButton)));
    // Tooltips skip buttonText(), because '&' has no special meaning in them.
    m_later->setToolTip(qtText(editor::kLaterTooltip));
    m_delete->setText(buttonText(qtText(editor::kDeleteButton)));
    m_delete->setToolTip(qtText(editor::kDeleteTooltip));
    m_restore->setText(buttonText(qtText(editor::kRestoreButton)));
    m_restore->setToolTip(qtText(editor::kRestoreTooltip));
    m_restore->setIcon(lineIcon("rotate-ccw", palette::kWhite));
    cardLayout()->addWidget(buttons.row);

    // Signal to signal, so each click is reported directly.
    connect(m_later, &QPushButton::clicked, this, &RecoveryPrompt::laterRequested);
    connect(m_delete, &QPushButton::clicked, this, &RecoveryPrompt::deleteRequested);
    connect(m_restore, &QPushButton::clicked, this, &RecoveryPrompt::restoreRequested);
}

void RecoveryPrompt::ask(const QString& question) {
    setPromptMessage(m_message, question);
    showOverlay();
    // The answer that changes nothing has the focus.
    m_later->setFocus(Qt::OtherFocusReason);
}

} // namespace zyp::app
