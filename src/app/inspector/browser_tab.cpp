#include "inspector/browser_tab.h"

#include "editor/workspace.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "inspector/device_page.h"
#include "inspector/packets_panel.h"
#include "inspector/shortcut_buttons.h"
#include "inspector/typed_target.h"
#include "inspector/web_page_box.h"
#include "inspector/why_finding.h"
#include "model/device_ports.h"
#include "model/shown_text.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/why_box.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

using inspector::BrowserPhase;
using sim::PageStatus;

constexpr int kFrameMinHeight = 120;

QString tabSheet() {
    using namespace palette;
    // The colours stand in the order of %1 to %11, so kGreen600, the eighth, colours
    // browserOkTitle. A new placeholder needs its colour at the matching place. The rules select
    // by object name, which must equal the names set on the widgets below.
    return sheet(
        QStringLiteral(
            "QFrame#browserBar { border: 1px solid %1; background: %2; border-radius: 16px; }"
            "QLineEdit#browserAddress { border: none; background: transparent; font-size: 13px;"
            " color: %3; }"
            "QPushButton#browserGo { color: %4; background: %5; border: none; border-radius: 12px;"
            " padding: 4px 14px; font-size: 12px; font-weight: 600; }"
            "QFrame#browserFrame { border: 1px solid %6; border-radius: 10px; }"
            "QLabel#browserIdle { font-size: 12px; color: %7; }"
            "QLabel#browserOkTitle { font-size: 14px; font-weight: bold; color: %8; }"
            "QLabel#browserFailTitle { font-size: 14px; font-weight: bold; color: %9; }"
            "QLabel#browserText { font-size: 12px; color: %10; }"
            "QLabel#browserError { font-size: 12px; color: %11; }"),
        kSlate300, kSlate50, kSlate800, kWhite, kSlate900, kSlate200, kSlate400, kGreen600,
        kSlate700, kSlate600, kRed600);
}

// `name` becomes the object name and so picks the style rule in tabSheet(). Plain text is forced
// because titles and messages can carry text from the network: a title with "<b>" in it is shown
// as typed, not taken as markup.
QLabel* frameLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The statuses that showPageContent() passes on to createDevicePage(). A status that is neither
// here nor a case of the switch there leaves the frame without content.
bool isDevicePage(PageStatus status) {
    return status == PageStatus::RouterWebgui || status == PageStatus::SwitchWebgui ||
           status == PageStatus::EnterpriseRouterWebgui ||
           status == PageStatus::ServerManagementWebgui;
}

} // namespace

BrowserTab::BrowserTab(const InspectorContext& context, QWidget* parent)
    : TabBody(parent), m_workspace(context.workspace), m_scheduler(context.scheduler),
      m_deviceId(context.device->id) {
    if (context.scheduler)
        m_timers = std::make_unique<editor::TimerGroup>(*context.scheduler);
    auto* column = bodyColumn(this);
    if (!model::originatesTraffic(*context.device)) {
        auto* info = new InfoBox(InfoBox::Tone::Neutral, QStringLiteral("info"), this);
        info->setText(QStringLiteral("Dit apparaat heeft geen IP-adres en kan dus niet browsen."));
        column->addWidget(info);
        return;
    }
    auto* section = new Section(QStringLiteral("globe"), QStringLiteral(" Webbrowser"), this);
    // On the section: the body's own sheet draws the section and the field widgets.
    section->setStyleSheet(tabSheet());

    auto* bar = new QFrame(section);
    bar->setObjectName(QStringLiteral("browserBar"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(12, 6, 6, 6);
    barRow->setSpacing(8);
    auto* lock = new QLabel(bar);
    lock->setPixmap(linePixmap("lock", 12, palette::kSlate400, qGuiApp->devicePixelRatio()));
    m_address = new QLineEdit(bar);
    m_address->setObjectName(QStringLiteral("browserAddress"));
    m_address->setPlaceholderText(QStringLiteral("192.168.1.1 of internet"));
    m_address->setMaxLength(static_cast<int>(inspector::kTypedTargetLength));
    auto* go = new QPushButton(QStringLiteral("Ga"), bar);
    go->setObjectName(QStringLiteral("browserGo"));
    go->setCursor(Qt::PointingHandCursor);
    barRow->addWidget(lock);
    barRow->addWidget(m_address, 1);
    barRow->addWidget(go);
    section->add(bar);
    const auto goToField = [this] { navigate(m_address->text()); };
    connect(go, &QPushButton::clicked, this, goToField);
    connect(m_address, &QLineEdit::returnPressed, this, goToField);

    m_shortcutRow = new ShortcutButtons(section);
    connect(m_shortcutRow, &ShortcutButtons::chosen, this, [this](int index) {
        // A shortcut without an address (an enterprise router with no usable interface) does
        // nothing.
        if (const auto& target = m_shortcuts[static_cast<std::size_t>(index)].target) {
            m_address->setText(qtText(*target));
            navigate(m_address->text()); // as typed: cut to what the field holds
        }
    });
    section->add(m_shortcutRow);

    m_frame = new QFrame(section);
    m_frame->setObjectName(QStringLiteral("browserFrame"));
    m_frame->setMinimumHeight(kFrameMinHeight);
    m_frameColumn = new QVBoxLayout(m_frame);
    m_frameColumn->setContentsMargins(16, 16, 16, 16);
    m_frameColumn->setSpacing(6);
    section->add(m_frame);

    m_why = new WhyBox(section);
    connect(m_why, &WhyBox::articleRequested, this, &TabBody::helpArticleRequested);
    section->add(m_why);
    m_packets = new PacketsPanel(m_workspace, m_deviceId.str(), section);
    section->add(m_packets);

    column->addWidget(section);
    showShortcuts(*context.network);
    showPage(&context);
}

BrowserTab::~BrowserTab() = default;

void BrowserTab::refresh(const InspectorContext& context) {
    if (!m_frame)
        return;
    showShortcuts(*context.network);
    if (context.workspace) {
        showWhy(*context.workspace);
        m_packets->refresh(*context.workspace);
    }
    if (m_devicePage) {
        // The page follows its device; when the device is gone the frame stays empty.
        if (model::deviceById(*context.network, m_state.page.deviceId))
            m_devicePage->refresh(context);
        else
            showPage(nullptr);
    }
}

void BrowserTab::pingChanged(const editor::Workspace& workspace) {
    if (!m_frame)
        return;
    showWhy(workspace);
    m_packets->refresh(workspace);
}

void BrowserTab::navigate(const QString& text) {
    if (!m_frame)
        return;
    const auto typed = inspector::startNavigation(m_state, text.toStdString());
    if (!typed)
        return;
    if (m_address->text() != qtText(*typed))
        m_address->setText(qtText(*typed));
    showPage(nullptr);
    if (!m_workspace || !m_timers)
        return;
    // Answered now, shown later: the answer is the one the network gave when it was asked.
    const auto& ws = *m_workspace;
    const sim::NetworkView view(ws.live().devices, ws.derived().usableCables,
                                ws.derived().status.assignments);
    const auto* source = view.device(m_deviceId.str());
    if (!source)
        return;
    const bool webGui = ws.settings().allowEnterpriseRouterWebGui();
    auto answer = sim::evaluateWebRequest(view, *source, *typed, webGui);
    if (!answer)
        return;
    // Explained, and its messages taken, on the same network as the answer; handed over when the
    // answer shows.
    const diagnosis::Inputs inputs{view, ws.live().cables, webGui};
    auto why = diagnosis::explainBrowse(inputs, *source, *typed);
    auto sent = packets::browseEvents(inputs, *source, *typed);
    m_timers->after(sim::kWebRequestDelayMs,
                    [this, answer = std::move(*answer), why = std::move(why),
                     sent = std::move(sent)]() mutable {
                        inspector::answerNavigation(m_state, answer.page);
                        if (answer.pingTargetId)
                            m_workspace->startPing(m_deviceId, *answer.pingTargetId);
                        // After the ping: the page's explanation and messages replace the ping's.
                        m_workspace->showBrowseDiagnosis(m_deviceId, std::move(why));
                        m_workspace->showPageTraffic(m_deviceId, std::move(sent));
                        showPage(nullptr);
                    });
}

// An unchanged list leaves the buttons alone, so a refresh that does not concern them does not
// rebuild the row. On the first call m_shortcuts is empty, and a network without shortcuts returns
// here too.
void BrowserTab::showShortcuts(const model::Network& network) {
    auto shortcuts = inspector::browserShortcuts(network);
    if (shortcuts == m_shortcuts)
        return;
    std::vector<ShortcutButtons::Entry> entries;
    // A shortcut without a target still gets a button, with an empty second text; the click
    // handler ignores it.
    for (const auto& shortcut : shortcuts)
        entries.push_back({qtText(shortcut.text), qtText(shortcut.target.value_or(std::string()))});
    // Moved only after the loop has read the texts, and before the new buttons exist, so that an
    // index they report fits the new list.
    m_shortcuts = std::move(shortcuts);
    m_shortcutRow->setEntries(std::move(entries));
}

void BrowserTab::showPage(const InspectorContext* context) {
    while (auto* item = m_frameColumn->takeAt(0)) {
        if (auto* widget = item->widget())
            discardLater(widget);
        delete item;
    }
    m_webPage = nullptr;
    m_devicePage = nullptr;
    showPageContent(context);
    if (m_workspace)
        showWhy(*m_workspace);
    // Texts stand in the middle of the frame; a page fills it.
    if (!m_webPage && !m_devicePage) {
        m_frameColumn->insertStretch(0, 1);
        m_frameColumn->addStretch(1);
    }
}

// Only under an error page: a new request shows loading, not the last one's reason.
void BrowserTab::showWhy(const editor::Workspace& workspace) {
    const bool failed =
        m_state.phase == BrowserPhase::Answered && m_state.page.status == PageStatus::Fail;
    m_why->showFinding(failed
                           ? inspector::whyFinding(workspace, editor::ShownDiagnosis::Test::Browse,
                                                   m_deviceId.str())
                           : nullptr);
}

void BrowserTab::showPageContent(const InspectorContext* context) {
    const auto& page = m_state.page;
    switch (m_state.phase) {
    case BrowserPhase::Idle:
        m_frameColumn->addWidget(frameLabel(
            "browserIdle", QStringLiteral("Voer een adres in en klik op \"Ga\"."), m_frame));
        return;
    case BrowserPhase::Loading:
        m_frameColumn->addWidget(frameLabel("browserIdle", QStringLiteral("Laden…"), m_frame));
        return;
    case BrowserPhase::Answered:
        break;
    }
    switch (page.status) {
    case PageStatus::Ok:
        m_frameColumn->addWidget(frameLabel(
            "browserOkTitle",
            page.isInternet
                ? QStringLiteral("Verbonden met het internet!")
                : QStringLiteral("Welkom bij %1").arg(qtText(model::shownText(page.title))),
            m_frame));
        m_frameColumn->addWidget(frameLabel(
            "browserText",
            page.isInternet
                ? QStringLiteral("De weg naar buiten via de WAN-poort (ISP) werkt.")
                : QStringLiteral("Succesvol verbonden met %1.").arg(qtText(page.address)),
            m_frame));
        return;
    case PageStatus::Fail:
        m_frameColumn->addWidget(frameLabel(
            "browserFailTitle", QStringLiteral("Deze site kan niet worden bereikt"), m_frame));
        m_frameColumn->addWidget(frameLabel("browserError", qtText(page.message), m_frame));
        return;
    case PageStatus::Webpage:
        m_webPage = new WebPageBox(page.title, page.html,
                                   m_state.view == inspector::PageView::Source, m_frame);
        connect(m_webPage, &WebPageBox::sourceShown, this, [this](bool on) {
            m_state.view = on ? inspector::PageView::Source : inspector::PageView::Page;
        });
        m_frameColumn->addWidget(m_webPage);
        return;
    default:
        break;
    }
    if (!isDevicePage(page.status) || !m_workspace)
        return;
    // The device page is separate from the browser: its own widget, looked up by id.
    const InspectorContext pageContext =
        context ? *context
                : liveContext(*m_workspace, m_workspace->settings(), m_scheduler, m_deviceId);
    if (!model::deviceById(*pageContext.network, page.deviceId))
        return;
    m_devicePage =
        createDevicePage(page.status, model::DeviceId(page.deviceId), pageContext, m_frame);
    if (m_devicePage)
        m_frameColumn->addWidget(m_devicePage);
}

} // namespace zyp::app
