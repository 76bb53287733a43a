#include "inspector/file_role_tab.h"

#include "icons/line_icons.h"
#include "style/palette.h"
#include "widgets/fields.h"

#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

FileRoleTab::FileRoleTab(QWidget* parent) : TabBody(parent) {
    auto* section = new Section(QStringLiteral("hard-drive"), QStringLiteral(" File-server"), this);

    auto* card = new QFrame(section);
    card->setObjectName(QStringLiteral("zypSoonCard"));
    // QLabel derives from QFrame and the sheet also reaches the card's children, so a plain QFrame
    // selector would draw the dashed border around each label too. The object names must match the
    // selectors here, or the styling silently drops off.
    card->setStyleSheet(palette::sheet(
        QStringLiteral("QFrame#zypSoonCard { border: 1px dashed %1; border-radius: 10px;"
                       " background: %2; }"
                       "QLabel#zypSoonTitle { font-size: 14px; font-weight: 700; color: %3; }"
                       "QLabel#zypSoonText { font-size: 12px; color: %4; }"),
        palette::kSlate300, palette::kSlate50, palette::kSlate700, palette::kSlate500));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 24, 20, 24);
    column->setSpacing(8);

    auto* clock = new QLabel(card);
    clock->setPixmap(linePixmap("clock", 32, palette::kSlate400, qGuiApp->devicePixelRatio()));
    clock->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(QStringLiteral("Binnenkort beschikbaar"), card);
    title->setObjectName(QStringLiteral("zypSoonTitle"));
    title->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(QStringLiteral("Gedeelde mappen en bestandsrechten voor deze server "
                                           "komen in een volgende versie."),
                            card);
    text->setObjectName(QStringLiteral("zypSoonText"));
    text->setAlignment(Qt::AlignCenter);
    // Without wrapping, the sentence would stay on one line and force a large minimum width on the
    // tab.
    text->setWordWrap(true);
    column->addWidget(clock);
    column->addWidget(title);
    column->addWidget(text);

    section->add(card);
    bodyColumn(this)->addWidget(section);
}

} // namespace zyp::app
