#include "dialogs/about_dialog.h"

#include "app_info.h"
#include "editor/release_notes.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"
#include "widgets/dialog_parts.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <algorithm>

namespace zyp::app {

namespace {

// Sets both the card's width in createAboutWindow and, through kLogoMaxWidth, the widest logo: 480
// - 40 = 440 px.
constexpr int kCardWidth = 480;
constexpr int kBodyMinHeight = 180;
constexpr int kNotesHeight = 260;
constexpr int kLogoMaxHeight = 80;
constexpr int kLogoMaxWidth = kCardWidth - 40; // the card's padding on both sides

const QString kLogoResource = QStringLiteral(":/about/zyp-tool-logo.svg");

const QString kCreditLine =
    QStringLiteral("Ontwikkeld door het ZYP-tool-team, voor de netwerklessen in de klas.");
const QString kCopyrightLine = QStringLiteral("© 2026 ZYP-tool-team. Alle rechten voorbehouden.");
const QString kLicenceLine =
    QStringLiteral("Gratis te gebruiken in het onderwijs. Lijniconen: Lucide (ISC-licentie).");

QString versionText() {
    return QStringLiteral("v") + qtText(kVersion);
}

QString featuresLabel() {
    return QStringLiteral("Wat zit er in %1?").arg(versionText());
}

// The logo at most 80 px high and never wider than the dialog, sharp on the screen it is shown.
QPixmap logoPixmap(qreal pixelRatio) {
    // A missing or broken resource ends in a null pixmap, so the logo label stays empty and the
    // rest of the page still works.
    QSvgRenderer renderer(kLogoResource);
    if (!renderer.isValid())
        return {};
    const QSizeF natural = renderer.defaultSize();
    // The smaller ratio satisfies both limits. A 400 x 100 logo gives 80/100 = 0.8 and 440/400 =
    // 1.1, so it is drawn at 320 x 80. A ratio above 1 enlarges a small logo, which costs no
    // sharpness because it is an SVG.
    const qreal scale =
        std::min(kLogoMaxHeight / natural.height(), kLogoMaxWidth / natural.width());
    const QSize size = (natural * scale).toSize();
    // Device pixels here, logical pixels below: at a ratio of 1.5 a 320 x 80 logo gets 480 x 120
    // pixels. The ratio has to be set before the painter opens, so that the target rectangle can
    // stay in logical pixels.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap's contents are undefined until filled, and the SVG need not cover all of it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// The items of one version as a bulleted list, 13 px with a line height of 1.6.
QString itemsHtml(const std::vector<std::string_view>& items) {
    QString html = QStringLiteral("<ul style=\"margin: 0; -qt-list-indent: 1;\">");
    for (const auto item : items) {
        // Escaped, so that a "<" or "&" in a note is shown as typed instead of being read as
        // markup.
        html += QStringLiteral("<li style=\"line-height: 160%;\">") + qtText(item).toHtmlEscaped() +
                QStringLiteral("</li>");
    }
    return html + QStringLiteral("</ul>");
}

} // namespace

// Surrounding spaces are dropped first, so " OVER " finds the About tab. The features label
// carries the running version, so the same label with another version gives no tab, nor does empty
// text.
std::optional<AboutTab> findAboutTab(const QString& text) {
    const QString wanted = text.trimmed();
    const auto is = [&wanted](const QString& name) {
        return wanted.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (is(QStringLiteral("over")) || is(QStringLiteral("Over de app")))
        return AboutTab::About;
    if (is(QStringLiteral("features")) || is(featuresLabel()))
        return AboutTab::Features;
    return std::nullopt;
}

AboutDialog::AboutDialog(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setMinimumHeight(kBodyMinHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* tabs = new QWidget(this);
    tabs->setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { border: none; border-radius: 8px; padding: 7px 12px;"
                       " font-size: 13px; font-weight: 600; color: %1; background: transparent; }"
                       "QPushButton:hover { background: %2; }"
                       "QPushButton:checked { background: %3; color: %4; }"),
        palette::kSlate500, palette::kSlate50, palette::kBlue50, palette::kBlue600));
    auto* tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(0, 0, 0, 8);
    tabRow->setSpacing(6);
    const auto makeTab = [this, tabs, tabRow](const QString& text, AboutTab tab) {
        auto* button = new QPushButton(text, tabs);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        // A click toggles a checkable button before this runs, so clicking the current tab
        // unchecks it; showTab then checks it again.
        connect(button, &QPushButton::clicked, this, [this, tab] { showTab(tab); });
        tabRow->addWidget(button);
        return button;
    };
    m_aboutButton = makeTab(QStringLiteral("Over de app"), AboutTab::About);
    m_aboutButton->setObjectName(QStringLiteral("aboutTab_over"));
    m_featuresButton = makeTab(featuresLabel(), AboutTab::Features);
    m_featuresButton->setObjectName(QStringLiteral("aboutTab_features"));
    tabRow->addStretch(1);
    column->addWidget(tabs);
    column->addWidget(dividerLine(this));
    column->addSpacing(14);

    m_aboutPage = makeAboutPage();
    m_featuresPage = makeFeaturesPage();
    column->addWidget(m_aboutPage);
    column->addWidget(m_featuresPage);
    column->addStretch(1);
    // Has to come last, because showTab uses both buttons and both pages without checking for
    // null.
    showTab(AboutTab::About);
}

QWidget* AboutDialog::makeAboutPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("aboutPage_over"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(
        styledLabel(QString::fromStdString(programTitle()), 14, true, palette::kSlate900, page));
    m_logo = new QLabel(page);
    m_logo->setObjectName(QStringLiteral("aboutLogo"));
    // Drawn once, at the application's pixel ratio, which is the highest of all screens, so the
    // logo does not have to be redrawn when the window moves to another one.
    m_logo->setPixmap(logoPixmap(qGuiApp->devicePixelRatio()));
    m_logo->setAccessibleName(QStringLiteral("Logo van ZYP-tool"));
    column->addWidget(m_logo, 0, Qt::AlignLeft);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    for (const auto& line : {kCreditLine, kCopyrightLine, kLicenceLine})
        lines->addWidget(styledLabel(line, 13, false, palette::kSlate600, page));
    column->addLayout(lines);
    return page;
}

QWidget* AboutDialog::makeFeaturesPage() {
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("aboutPage_features"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed height keeps the dialog from growing with each release; longer notes scroll.
    area->setFixedHeight(kNotesHeight);
    applyThinScrollBars(area);
    auto* notes = new QWidget;
    notes->setObjectName(QStringLiteral("aboutReleaseNotes"));
    auto* column = new QVBoxLayout(notes);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(6);
    bool first = true;
    for (const auto& note : editor::releaseNotes()) {
        if (!first) {
            // The layout counts its own 6 px once between the widgets on either side of a spacer,
            // so adding 14 - 6 = 8 leaves 14 px above the line, and likewise below it.
            column->addSpacing(14 - column->spacing());
            column->addWidget(dividerLine(notes));
            column->addSpacing(14 - column->spacing());
        }
        first = false;
        auto* heading = new QWidget(notes);
        auto* headingRow = new QHBoxLayout(heading);
        headingRow->setContentsMargins(0, 0, 0, 0);
        headingRow->setSpacing(0);
        auto* sparkles = new QLabel(heading);
        sparkles->setPixmap(
            linePixmap("sparkles", 14, palette::kBlue600, qGuiApp->devicePixelRatio()));
        sparkles->setFixedSize(14, 14);
        headingRow->addWidget(sparkles);
        auto* title = styledLabel(QStringLiteral(" Nieuw in ") + qtText(note.version), 14, true,
                                  palette::kSlate800, heading);
        title->setObjectName(QStringLiteral("aboutNoteVersion"));
        headingRow->addWidget(title, 1);
        column->addWidget(heading);
        auto* items = styledLabel(itemsHtml(note.items), 13, false, palette::kSlate700, notes);
        // itemsHtml returns markup, which as plain text would show its tags.
        items->setTextFormat(Qt::RichText);
        column->addWidget(items);
    }
    column->addStretch(1);
    // The scroll area takes ownership of the parentless notes widget here. Its layout must already
    // be in place by now, or the notes would not be shown properly.
    area->setWidget(notes);
    // setWidget turns the widget's background filling on, so switching it off before that call
    // would have no effect.
    notes->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

void AboutDialog::showTab(AboutTab tab) {
    m_tab = tab;
    const bool about = tab == AboutTab::About;
    // setChecked does not emit clicked, so this cannot call showTab again.
    m_aboutButton->setChecked(about);
    m_featuresButton->setChecked(!about);
    m_aboutPage->setVisible(about);
    m_featuresPage->setVisible(!about);
}

QPushButton* AboutDialog::tabButton(AboutTab tab) const {
    return tab == AboutTab::About ? m_aboutButton : m_featuresButton;
}

QWidget* AboutDialog::page(AboutTab tab) const {
    return tab == AboutTab::About ? m_aboutPage : m_featuresPage;
}

void AboutDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every opening starts on "Over de app"; a window restored from the taskbar keeps its tab.
    if (!event->spontaneous())
        showTab(AboutTab::About);
}

AboutWindow createAboutWindow(QWidget* window) {
    auto* frame = new FloatingDialog(QStringLiteral("network"),
                                     QString::fromStdString(programTitle()), window);
    frame->setObjectName(QStringLiteral("aboutWindow"));
    CardSize size;
    size.width = kCardWidth;
    size.maxWidthShare = 0.92;
    size.maxHeightShare = 0.85;
    frame->setCardSize(size);
    // Made without a parent and handed to the frame; the returned struct only points to both and
    // deletes neither.
    auto* body = new AboutDialog;
    frame->setBody(body);
    frame->addCloseFooter();
    return {frame, body};
}

} // namespace zyp::app
