/*
 * Builds one card with a message and three buttons, and reuses it for both questions.
 * openForExit() and openForTab() supply the Dutch texts, and openAs() puts them in, records the
 * kind and shows the card. Clicks are passed on as signals, and nothing here closes the card
 * afterwards.
 */
#include "shell/unsaved_changes_prompt.h"

#include "icons/line_icons.h"
#include "shell/card_overlay.h"
#include "shell/prompt_parts.h"
#include "style/palette.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

UnsavedChangesPrompt::UnsavedChangesPrompt(QWidget* window)
    : CardOverlay(window, QStringLiteral("Onopgeslagen wijzigingen")) {
    setObjectName(QStringLiteral("unsavedChangesPrompt"));
    card()->setObjectName(QStringLiteral("promptCard"));
    title()->setObjectName(QStringLiteral("promptTitle"));
    auto* layout = cardLayout();

    m_message = makePromptMessage(card(), QStringLiteral("promptMessage"));
    layout->addWidget(m_message);

    const auto buttons =
        makePromptButtons(card(), QStringLiteral("promptCancel"), QStringLiteral("promptDiscard"),
                          QStringLiteral("promptSave"));
    m_cancel = buttons.quiet;
    m_discard = buttons.destructive;
    m_save = buttons.main;
    m_save->setIcon(lineIcon("save", palette::kWhite));
    layout->addWidget(buttons.row);

    connect(m_cancel, &QPushButton::clicked, this, &UnsavedChangesPrompt::cancelRequested);
    connect(m_discard, &QPushButton::clicked, this, &UnsavedChangesPrompt::discardRequested);
    connect(m_save, &QPushButton::clicked, this, &UnsavedChangesPrompt::saveRequested);
}

void UnsavedChangesPrompt::openForExit() {
    openAs(Kind::Exit,
           QStringLiteral("Je hebt onopgeslagen wijzigingen. Wil je het netwerk opslaan voordat "
                          "je afsluit?"),
           QStringLiteral("Opslaan & Afsluiten"), QStringLiteral("Afsluiten zonder opslaan"),
           QStringLiteral("Sluiten"), QStringLiteral("Terug naar het netwerk, niet afsluiten"));
}

void UnsavedChangesPrompt::openForTab(const QString& tabName) {
    // The name is filled in once, so a tab that is itself called '%1' shows up literally.
    openAs(Kind::CloseTab,
           QStringLiteral("Je hebt onopgeslagen wijzigingen in '%1'. Wil je het netwerk opslaan "
                          "voordat je dit tabblad sluit?")
               .arg(tabName),
           QStringLiteral("Opslaan & Sluiten"), QStringLiteral("Sluiten zonder opslaan"),
           QStringLiteral("Annuleren"), QString());
}

void UnsavedChangesPrompt::openAs(Kind kind, const QString& messageText, const QString& save,
                                  const QString& discard, const QString& cancel,
                                  const QString& cancelTooltip) {
    m_kind = kind;
    setPromptMessage(m_message, messageText);
    // QPushButton takes a single '&' as the mark of a shortcut key, so labels such as "Opslaan &
    // Sluiten" must not be set raw.
    m_save->setText(buttonText(save));
    m_discard->setText(buttonText(discard));
    m_cancel->setText(buttonText(cancel));
    // The tab question passes an empty text, which clears the tooltip left by an earlier exit
    // question.
    m_cancel->setToolTip(cancelTooltip);
    // A save that is running keeps its buttons disabled, even when the window asks again.
    if (isHidden())
        setBusy(false);
    // Has to follow the isHidden() test above: once the card shows, that test could no longer tell
    // a fresh question from a repeated one.
    showOverlay();
    // Focus starts on the answer that loses nothing, so a stray press of the space bar neither
    // saves nor discards.
    m_cancel->setFocus(Qt::OtherFocusReason);
}

void UnsavedChangesPrompt::setBusy(bool busy) {
    // The flag and the buttons change together, so isBusy() matches what the user can click.
    m_busy = busy;
    for (auto* button : {m_cancel, m_discard, m_save})
        button->setEnabled(!busy);
}

} // namespace zyp::app
