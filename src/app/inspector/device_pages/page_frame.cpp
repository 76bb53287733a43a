#include "inspector/device_pages/page_frame.h"

#include "icons/line_icons.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/text_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kPartGap = 10;
constexpr int kTitleOverhang = 4;
constexpr int kTitleIconPx = 22;

QFrame* titleBar(TitleLook look, const QString& icon, const QString& brand, const QString& subtitle,
                 QWidget* parent) {
    const bool cyan = look == TitleLook::Cyan;
    auto* bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("pageTitleBar"));
    // The rule names the object because QLabel derives from QFrame: a plain QFrame rule would
    // paint the gradient behind the icon and both texts too.
    bar->setStyleSheet(palette::sheet(
        QStringLiteral("QFrame#pageTitleBar { border-radius: 8px; background: qlineargradient("
                       "x1:0, y1:0, x2:1, y2:1, stop:0 %1, stop:1 %2); }"),
        cyan ? palette::kCyan700 : palette::kSlate800,
        cyan ? palette::kCyan600 : palette::kSlate700));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    auto* glyph = new QLabel(bar);
    // The pixmap is made for the screen's pixel ratio, so the icon stays sharp on a scaled
    // display.
    glyph->setPixmap(linePixmap(icon.toStdString(), kTitleIconPx,
                                cyan ? palette::kSky100 : palette::kSlate200,
                                bar->devicePixelRatioF()));
    row->addWidget(glyph, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* brandLine = textLabel(brand, 12, QFont::Bold, palette::kWhite, bar);
    brandLine->setObjectName(QStringLiteral("pageBrand"));
    auto* subtitleLine = textLabel(subtitle, 10, QFont::Normal, palette::kCyan100, bar);
    subtitleLine->setObjectName(QStringLiteral("pageSubtitle"));
    subtitleLine->setWordWrap(true);
    texts->addWidget(brandLine);
    texts->addWidget(subtitleLine);
    row->addLayout(texts, 1);
    return bar;
}

} // namespace

// Two nested layouts make the title bar wider than the rest: the outer one has no margins, the
// inner one is inset by kTitleOverhang. The page must not have a layout yet, since a widget
// accepts only one. The returned column belongs to the outer layout, so callers add to it but
// never delete it.
QVBoxLayout* pageColumn(QWidget* page, TitleLook look, const QString& icon, const QString& brand,
                        const QString& subtitle) {
    applyFieldLook(page);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(kPartGap);
    outer->addWidget(titleBar(look, icon, brand, subtitle, page));
    auto* column = new QVBoxLayout;
    column->setContentsMargins(kTitleOverhang, 0, kTitleOverhang, kTitleOverhang);
    column->setSpacing(kPartGap);
    outer->addLayout(column);
    // The stretch takes the spare height, which keeps the parts packed at the top on a tall page.
    outer->addStretch(1);
    return column;
}

QPushButton* pageSaveButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(lineIcon("save", palette::kWhite), text, parent);
    button->setObjectName(QStringLiteral("pageSaveButton"));
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setPixelSize(12);
    font.setBold(true);
    button->setFont(font);
    button->setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton#pageSaveButton { background: %1; color: %2; border: none;"
                       " border-radius: 7px; padding: 8px; }"
                       "QPushButton#pageSaveButton:hover { background: %3; }"),
        palette::kCyan600, palette::kWhite, palette::kCyan700));
    return button;
}

SaveConfirmation::SaveConfirmation(editor::Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_timers(scheduler) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* check = new QLabel(this);
    check->setPixmap(linePixmap("check", 14, palette::kGreen600, devicePixelRatioF()));
    row->addWidget(check);
    m_text = textLabel({}, 12, QFont::DemiBold, palette::kGreen600, this);
    m_text->setWordWrap(true);
    row->addWidget(m_text, 1);
    hide();
}

void SaveConfirmation::showFor(const QString& text) {
    // A timer still running from an earlier save would hide the new text too soon. With saves at 0
    // and 2000 ms, the first timer would fire at 3500, after only 1500 ms of the second message;
    // cancelled, the message stays until 5500.
    m_timers.cancelAll();
    m_text->setText(text);
    show();
    m_timers.after(kShownMs, [this] { hide(); });
}

void SaveConfirmation::dismiss() {
    // The pending timer goes too, so it cannot fire later on a line that is already hidden.
    m_timers.cancelAll();
    hide();
}

QString SaveConfirmation::text() const {
    return m_text->text();
}

} // namespace zyp::app
