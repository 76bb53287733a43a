#include "inspector/web_page_box.h"

#include "host/app_fonts.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "inspector/browser_page.h"
#include "inspector/web_page_view.h"
#include "model/shown_text.h"
#include "style/palette.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kPageHeight = 260;
constexpr int kSourceMaxHeight = 220;
const QString kEmptyText = QStringLiteral("(leeg, geen HTML-inhoud ingesteld)");

// Sizes are bytes, not characters, and the division rounds down: 2,560 bytes reads as 2 kB and
// anything under 1,024 as 0 kB.
QString cutNoteText(std::size_t shownBytes, std::size_t allBytes) {
    return QStringLiteral("Deze pagina is te groot om helemaal te tonen: alleen de eerste %1 kB "
                          "van %2 kB worden weergegeven.")
        .arg(shownBytes / 1024)
        .arg(allBytes / 1024);
}

} // namespace

WebPageBox::WebPageBox(const std::string& title, const std::string& html, bool sourceFirst,
                       QWidget* parent)
    : QFrame(parent) {
    using namespace palette;
    setObjectName(QStringLiteral("webPageBox"));
    setStyleSheet(
        sheet(QStringLiteral("QFrame#webPageBox { border: 1px solid %1; border-radius: 8px;"
                             " background: %2; }"
                             "QWidget#webPageBar { background: %3; border-top-left-radius:"
                             " 7px; border-top-right-radius: 7px; }"
                             "QLabel#webPageTitle { color: %4; font-size: 11px; }"
                             "QPushButton#webPageToggle { color: %4; font-size: 11px;"
                             " background: transparent; border: 1px solid %5;"
                             " border-radius: 5px; padding: 2px 8px; }"
                             "QLabel#webPageCut { color: %6; font-size: 11px;"
                             " padding: 4px 8px; }"
                             "QPlainTextEdit#webPageSource { background: %7; color: %8;"
                             " border: none; font-size: 11px; }"
                             "QTextBrowser#webPageView { background: %9; border: none; }"),
              kSlate200, kWhite, kSlate800, kSlate200, kSlate600, kSlate500, kSlate900, kGreen300,
              kWhite));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("webPageBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(10, 6, 8, 6);
    barRow->setSpacing(6);
    auto* globe = new QLabel(bar);
    globe->setPixmap(linePixmap("globe", 12, kSlate200, qGuiApp->devicePixelRatio()));
    auto* titleLabel = new QLabel(qtText(model::shownText(title)), bar);
    titleLabel->setObjectName(QStringLiteral("webPageTitle"));
    titleLabel->setTextFormat(Qt::PlainText);
    m_toggle = new QPushButton(bar);
    m_toggle->setObjectName(QStringLiteral("webPageToggle"));
    m_toggle->setCursor(Qt::PointingHandCursor);
    barRow->addWidget(globe);
    barRow->addWidget(titleLabel, 1);
    barRow->addWidget(m_toggle);
    column->addWidget(bar);

    const auto rendered = inspector::renderedHtml(html);
    m_cutNote = new QLabel(this);
    m_cutNote->setObjectName(QStringLiteral("webPageCut"));
    m_cutNote->setWordWrap(true);
    m_cutNote->setText(rendered.tooComplex ? qtText(inspector::kTooComplexNote)
                                           : cutNoteText(rendered.html.size(), html.size()));
    m_cutNote->setVisible(false);
    column->addWidget(m_cutNote);

    m_page = new WebPageView(this);
    m_page->setObjectName(QStringLiteral("webPageView"));
    m_page->setAccessibleName(QStringLiteral("Weergave van %1").arg(qtText(title)));
    m_page->setFixedHeight(kPageHeight);
    // A page too complex to lay out is never given to the view: its note shows instead.
    m_page->showHtml(
        html.empty() ? QStringLiteral("<p>%1</p>").arg(kEmptyText)
        : rendered.tooComplex
            ? QStringLiteral("<p>%1</p>").arg(qtText(inspector::kTooComplexNote).toHtmlEscaped())
            : qtText(rendered.html));
    column->addWidget(m_page);

    m_source = new QPlainTextEdit(this);
    m_source->setObjectName(QStringLiteral("webPageSource"));
    m_source->setReadOnly(true);
    m_source->setFont(monospaceFont());
    m_source->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_source->setMaximumHeight(kSourceMaxHeight);
    m_source->setPlainText(html.empty() ? kEmptyText
                                        : qtText(inspector::sourceLines(rendered.html)));
    column->addWidget(m_source);

    const bool noted = rendered.cut || rendered.tooComplex;
    connect(m_toggle, &QPushButton::clicked, this, [this] {
        const bool on = !m_source->isVisibleTo(this);
        showSource(on);
        emit sourceShown(on);
    });
    showSource(sourceFirst || rendered.tooComplex);
    m_cutNote->setVisible(noted);
}

void WebPageBox::showSource(bool on) {
    m_page->setVisible(!on);
    m_source->setVisible(on);
    // The button names the view a click leads to, not the current one.
    m_toggle->setText(on ? QStringLiteral("Bekijk Pagina") : QStringLiteral("Bekijk Broncode"));
}

} // namespace zyp::app
