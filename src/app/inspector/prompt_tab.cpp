#include "inspector/prompt_tab.h"

#include "editor/workspace.h"
#include "host/app_fonts.h"
#include "host/qt_text.h"
#include "inspector/console_view.h"
#include "inspector/packets_panel.h"
#include "inspector/send_row.h"
#include "inspector/why_finding.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/why_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

const QString kBusyText = QStringLiteral("Bezig… wacht tot de opdracht klaar is.");

} // namespace

PromptTab::PromptTab(const InspectorContext& context, QWidget* parent)
    : TabBody(parent), m_workspace(context.workspace), m_deviceId(context.device->id) {
    auto* column = bodyColumn(this);
    auto* section =
        new Section(QStringLiteral("square-terminal"), QStringLiteral(" Opdrachtprompt"), this);
    column->addWidget(section);
    section->add(hint(QStringLiteral("ipconfig (/all) · ping doel (-n aantal) · nslookup naam · "
                                     "tracert doel · hostname · cls · help")));

    // Lines wrap as in a command window: a PC's window is narrower than ipconfig's lines.
    m_terminal = new ConsoleView(ConsoleView::Wrap::Hanging, 220, section);
    section->add(m_terminal);

    m_prompt = new QLabel(section);
    m_prompt->setObjectName(QStringLiteral("promptLine"));
    m_prompt->setTextFormat(Qt::PlainText);
    QFont bold = monospaceFont();
    bold.setPixelSize(12);
    bold.setBold(true);
    m_prompt->setFont(bold);
    m_prompt->setStyleSheet(
        palette::sheet(QStringLiteral("QLabel#promptLine { background: %1; color: %2;"
                                      " border-radius: 8px; padding: 6px 10px; }"),
                       palette::kSlate900, palette::kGreen400));
    section->add(m_prompt);

    m_send = new SendRow(QStringLiteral("ipconfig"), QStringLiteral(" Verstuur"), section);
    m_send->setMonospace(true);
    m_send->input()->installEventFilter(this);
    connect(m_send, &SendRow::sent, this, &PromptTab::submit);
    section->add(m_send);

    m_why = new WhyBox(section);
    connect(m_why, &WhyBox::articleRequested, this, &TabBody::helpArticleRequested);
    section->add(m_why);

    // A ping typed here is the workspace's ping: its messages show as under the Ping tab.
    m_packets = new PacketsPanel(m_workspace, m_deviceId.str(), section);
    section->add(m_packets);

    // Without the window's clock (a tab drawn on its own) no command ever waits for it.
    auto* scheduler = context.scheduler ? context.scheduler : &m_idleClock;
    console::PromptSession::PingPort port{
        [this](const console::PromptPing& ping) -> std::optional<int> {
            if (!m_workspace ||
                !m_workspace->startPing(m_deviceId, ping.target, sim::randomReplyTime, ping.count))
                return std::nullopt;
            return m_workspace->pingSession()->id;
        },
        [this]() -> const editor::PingSession* {
            if (!m_workspace || !m_workspace->pingSession())
                return nullptr;
            return &*m_workspace->pingSession();
        }};
    m_session = std::make_unique<console::PromptSession>(*scheduler, std::move(port),
                                                         [this] { showState(); });
    showState();
}

PromptTab::~PromptTab() = default;

void PromptTab::refresh(const InspectorContext& context) {
    showWhy();
    if (context.workspace)
        m_packets->refresh(*context.workspace);
}

void PromptTab::pingChanged(const editor::Workspace& workspace) {
    m_session->pingChanged();
    showWhy();
    m_packets->refresh(workspace);
}

void PromptTab::submit(const QString& line) {
    if (!m_workspace || m_session->busy())
        return;
    const auto& live = m_workspace->live();
    const auto& derived = m_workspace->derived();
    const sim::NetworkView view(live.devices, derived.usableCables, derived.status.assignments);
    const auto* device = view.device(m_deviceId.str());
    if (!device)
        return;
    const console::PromptInputs inputs{view, *device, live.cables,
                                       m_workspace->settings().allowEnterpriseRouterWebGui()};
    const QString trimmed = line.trimmed();
    m_traceHanded = false;
    m_session->submit(inputs, trimmed.toStdString());
    m_recall.add(trimmed);
    m_send->setText(QString());
}

void PromptTab::showState() {
    const bool busy = m_session && m_session->busy();
    m_prompt->setText(busy ? kBusyText : qtText(console::kPromptText));
    m_send->setEnabled(!busy);
    if (!busy && isVisible())
        m_send->input()->setFocus();
    const auto& log = m_session ? m_session->log() : std::vector<std::string>{};
    if (log.empty()) {
        m_terminal->showPlaceholder(qtText(console::kPromptText) + QStringLiteral("_"));
    } else {
        const auto shown = static_cast<std::size_t>(m_terminal->lineCount());
        // Old lines scroll away once the log is full: then the terminal is drawn afresh.
        if (m_terminal->showsPlaceholder() || shown > log.size() ||
            log.size() >= console::kPromptLogLines)
            m_terminal->showLines(log);
        else
            m_terminal->appendLines(std::span(log).subspan(shown));
    }
    if (const auto* trace = m_session ? m_session->traceWhy() : nullptr;
        trace && !m_traceHanded && m_workspace) {
        m_traceHanded = true;
        // Told back as a ping change, which shows the box.
        m_workspace->showTraceDiagnosis(m_deviceId, *trace);
        return;
    }
    showWhy();
}

void PromptTab::showWhy() {
    if (!m_why || !m_session)
        return;
    // The workspace's copy: a change to the network takes it away, as it does a ping's.
    if (m_session->traceWhy()) {
        m_why->showFinding(m_workspace ? inspector::whyFinding(*m_workspace,
                                                               editor::ShownDiagnosis::Test::Trace,
                                                               m_deviceId.str())
                                       : nullptr);
        return;
    }
    const diagnosis::Finding* finding = nullptr;
    if (m_workspace && m_session->pingId()) {
        const auto* shown = m_workspace->shownDiagnosis();
        // Only the prompt's own ping: one started on the Ping tab is explained there.
        if (shown && shown->pingId == *m_session->pingId())
            finding = inspector::whyFinding(*m_workspace, editor::ShownDiagnosis::Test::Ping,
                                            m_deviceId.str());
    }
    m_why->showFinding(finding);
}

void PromptTab::recall(int step) {
    if (const auto line = m_recall.step(step))
        m_send->setText(*line);
}

bool PromptTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_send->input()) {
        if (const auto step = LineRecall::stepOf(*event)) {
            recall(*step);
            return true;
        }
    }
    return TabBody::eventFilter(watched, event);
}

void PromptTab::showEvent(QShowEvent* event) {
    TabBody::showEvent(event);
    // The student comes here to type.
    if (m_send->isEnabled())
        m_send->input()->setFocus();
}

void PromptTab::hideEvent(QHideEvent* event) {
    m_recall.clear();
    TabBody::hideEvent(event);
}

} // namespace zyp::app
