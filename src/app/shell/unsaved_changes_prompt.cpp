#include "shell/unsaved_changes_prompt.h"

#include "icons/line_icons.h"
#include "shell/card_overlay.h"
#include "style/palette.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace zyp::app {

namespace {

constexpr int kButtonGap = 8;
// Widgets in rows from left to right, each row pushed to the right, starting a new row when the
// next widget no longer fits.
class WrapRightLayout : public QLayout {
public:
    explicit WrapRightLayout(QWidget* parent) : QLayout(parent) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(kButtonGap);
    }
    ~WrapRightLayout() override {
        while (auto* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { m_items.push_back(item); }
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= count())
            return nullptr;
        auto* item = m_items[static_cast<std::size_t>(index)];
        m_items.erase(m_items.begin() + index);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override {
        int width = 0;
        int height = 0;
        for (auto* item : m_items) {
            width += item->sizeHint().width() + (width > 0 ? spacing() : 0);
            height = std::max(height, item->sizeHint().height());
        }
        return {width, height};
    }
    QSize minimumSize() const override {
        QSize size;
        for (auto* item : m_items)
            size = size.expandedTo(item->minimumSize());
        return size;
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    // Returns the height the rows take.
    int arrange(const QRect& rect, bool apply) const {
        std::vector<std::vector<QLayoutItem*>> rows(1);
        int rowWidth = 0;
        for (auto* item : m_items) {
            if (item->isEmpty())
                continue;
            const int width = item->sizeHint().width();
            if (!rows.back().empty() && rowWidth + spacing() + width > rect.width()) {
                rows.emplace_back();
                rowWidth = 0;
            }
            rowWidth += (rows.back().empty() ? 0 : spacing()) + width;
            rows.back().push_back(item);
        }
        int y = rect.y();
        for (const auto& row : rows) {
            int width = 0;
            int height = 0;
            for (auto* item : row) {
                width += item->sizeHint().width() + (width > 0 ? spacing() : 0);
                height = std::max(height, item->sizeHint().height());
            }
            int x = rect.x() + rect.width() - width;
            for (auto* item : row) {
                const QSize hint = item->sizeHint();
                if (apply)
                    item->setGeometry(QRect(QPoint(x, y + (height - hint.height()) / 2), hint));
                x += hint.width() + spacing();
            }
            y += height + spacing();
        }
        return y - rect.y() - spacing();
    }

    std::vector<QLayoutItem*> m_items;
};

QPushButton* promptButton(const QString& name, const QString& look, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { border-radius: 8px; padding: 8px 14px; font-size: 13px;"
                       " font-weight: 600; }") +
        look);
    return button;
}

// A label's text as shown on a button; '&' would otherwise mark a shortcut letter.
QString buttonText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

UnsavedChangesPrompt::UnsavedChangesPrompt(QWidget* window)
    : CardOverlay(window, QStringLiteral("Onopgeslagen wijzigingen")) {
    setObjectName(QStringLiteral("unsavedChangesPrompt"));
    card()->setObjectName(QStringLiteral("promptCard"));
    title()->setObjectName(QStringLiteral("promptTitle"));
    auto* layout = cardLayout();

    m_message = new QLabel(card());
    m_message->setObjectName(QStringLiteral("promptMessage"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::RichText);
    QFont messageFont = m_message->font();
    messageFont.setPixelSize(13);
    m_message->setFont(messageFont);
    m_message->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kSlate700));
    layout->addWidget(m_message);

    auto* buttons = new QWidget(card());
    auto* wrap = new WrapRightLayout(buttons);
    m_cancel =
        promptButton(QStringLiteral("promptCancel"),
                     palette::sheet(QStringLiteral("QPushButton { background: %1; color: %2;"
                                                   " border: 1px solid %3; }"
                                                   "QPushButton:hover { background: %4; }"
                                                   "QPushButton:disabled { color: %5;"
                                                   " border-color: %6; }"),
                                    palette::kWhite, palette::kSlate700, palette::kSlate300,
                                    palette::kSlate50, palette::kSlate400, palette::kSlate200),
                     buttons);
    m_discard =
        promptButton(QStringLiteral("promptDiscard"),
                     palette::sheet(QStringLiteral("QPushButton { background: %1; color: %2;"
                                                   " border: 1px solid %3; }"
                                                   "QPushButton:hover { background: %4; }"
                                                   "QPushButton:disabled { color: %5; }"),
                                    palette::kRed50, palette::kRed600, palette::kRed200,
                                    palette::kRed100, palette::kRed300),
                     buttons);
    m_save = promptButton(QStringLiteral("promptSave"),
                          palette::sheet(QStringLiteral("QPushButton { background: %1; color: %2;"
                                                        " border: 1px solid %1; }"
                                                        "QPushButton:hover { background: %3;"
                                                        " border-color: %3; }"
                                                        "QPushButton:disabled { background: %4;"
                                                        " border-color: %4; }"),
                                         palette::kGreen600, palette::kWhite, palette::kGreen700,
                                         palette::kGreen300),
                          buttons);
    m_save->setIcon(lineIcon("save", palette::kWhite));
    m_save->setIconSize(QSize(15, 15));
    wrap->addWidget(m_cancel);
    wrap->addWidget(m_discard);
    wrap->addWidget(m_save);
    layout->addWidget(buttons);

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
    // Line height 1.5; the tab name is the user's text, never markup.
    m_message->setText(QStringLiteral("<p style=\"line-height:150%; margin:0\">%1</p>")
                           .arg(messageText.toHtmlEscaped()));
    m_message->setAccessibleName(messageText);
    m_save->setText(buttonText(save));
    m_discard->setText(buttonText(discard));
    m_cancel->setText(buttonText(cancel));
    m_cancel->setToolTip(cancelTooltip);
    // A save that is running keeps its buttons disabled, even when the window asks again.
    if (isHidden())
        setBusy(false);
    showOverlay();
    m_cancel->setFocus(Qt::OtherFocusReason);
}

void UnsavedChangesPrompt::setBusy(bool busy) {
    m_busy = busy;
    for (auto* button : {m_cancel, m_discard, m_save})
        button->setEnabled(!busy);
}

} // namespace zyp::app
