/*
 * Builds the pieces that prompt cards share: a wrapping row of three styled buttons and a message
 * label. The caller creates them once, puts row and label into its own layout and sets the button
 * texts itself. Message texts go through setPromptMessage() and button labels through
 * buttonText(), since the label reads markup and a button reads '&' as a shortcut mark.
 */
#include "shell/prompt_parts.h"

#include "shell/wrap_right_layout.h"
#include "style/palette.h"

#include <QLabel>
#include <QPushButton>

namespace zyp::app {

namespace {

constexpr int kButtonGap = 8;

// The shared shape comes first and the look is appended as further rules of the same sheet, so a
// look must consist of complete rules and wins where both set the same property.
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

} // namespace

// The buttons are children of the row and the row is a child of the parent, so the returned struct
// owns nothing and its pointers last as long as the parent keeps the row.
PromptButtons makePromptButtons(QWidget* parent, const QString& quietName,
                                const QString& destructiveName, const QString& mainName) {
    PromptButtons buttons;
    buttons.row = new QWidget(parent);
    auto* wrap = new WrapRightLayout(buttons.row, kButtonGap);
    buttons.quiet =
        promptButton(quietName,
                     palette::sheet(QStringLiteral("QPushButton { background: %1; color: %2;"
                                                   " border: 1px solid %3; }"
                                                   "QPushButton:hover { background: %4; }"
                                                   "QPushButton:disabled { color: %5;"
                                                   " border-color: %6; }"),
                                    palette::kWhite, palette::kSlate700, palette::kSlate300,
                                    palette::kSlate50, palette::kSlate400, palette::kSlate200),
                     buttons.row);
    buttons.destructive =
        promptButton(destructiveName,
                     palette::sheet(QStringLiteral("QPushButton { background: %1; color: %2;"
                                                   " border: 1px solid %3; }"
                                                   "QPushButton:hover { background: %4; }"
                                                   "QPushButton:disabled { color: %5; }"),
                                    palette::kRed50, palette::kRed600, palette::kRed200,
                                    palette::kRed100, palette::kRed300),
                     buttons.row);
    buttons.main = promptButton(
        mainName,
        palette::sheet(QStringLiteral("QPushButton { background: %1; color: %2;"
                                      " border: 1px solid %1; }"
                                      "QPushButton:hover { background: %3;"
                                      " border-color: %3; }"
                                      "QPushButton:disabled { background: %4;"
                                      " border-color: %4; }"),
                       palette::kGreen600, palette::kWhite, palette::kGreen700, palette::kGreen300),
        buttons.row);
    // Only the main button gets an icon size here; a caller that wants an icon sets it afterwards.
    buttons.main->setIconSize(QSize(15, 15));
    wrap->addWidget(buttons.quiet);
    wrap->addWidget(buttons.destructive);
    wrap->addWidget(buttons.main);
    return buttons;
}

QLabel* makePromptMessage(QWidget* card, const QString& name) {
    auto* message = new QLabel(card);
    message->setObjectName(name);
    message->setWordWrap(true);
    // Rich text is what lets setPromptMessage() set the line height, and it is also why that
    // function must escape its text.
    message->setTextFormat(Qt::RichText);
    QFont font = message->font();
    font.setPixelSize(13);
    message->setFont(font);
    message->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kSlate700));
    return message;
}

// A name such as "A<B" goes in as "A&lt;B" and is shown as typed. The escaped text is put in by a
// single arg() call, so a "%1" within it stays as it is. The accessible name gets the unescaped
// text, without the paragraph markup.
void setPromptMessage(QLabel* label, const QString& text) {
    label->setText(
        QStringLiteral("<p style=\"line-height:150%; margin:0\">%1</p>").arg(text.toHtmlEscaped()));
    label->setAccessibleName(text);
}

// "A & B" becomes "A && B", which the button draws as "A & B". Apply it once only, as a second
// pass would double the marks again.
QString buttonText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace zyp::app
