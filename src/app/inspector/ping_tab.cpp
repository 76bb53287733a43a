#include "inspector/ping_tab.h"

#include "editor/workspace.h"
#include "host/qt_text.h"
#include "inspector/console_view.h"
#include "inspector/packets_panel.h"
#include "inspector/send_row.h"
#include "inspector/shortcut_buttons.h"
#include "inspector/typed_target.h"
#include "inspector/why_finding.h"
#include "model/device_ports.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/why_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

const QString kPlaceholder = QStringLiteral("C:\\>_");

} // namespace

PingTab::PingTab(const InspectorContext& context, QWidget* parent)
    : TabBody(parent), m_workspace(context.workspace), m_deviceId(context.device->id) {
    auto* column = bodyColumn(this);
    if (!model::originatesTraffic(*context.device)) {
        auto* box = new InfoBox(InfoBox::Tone::Neutral, QStringLiteral("info"), this);
        box->setText(QStringLiteral(
            "Dit apparaat heeft geen IP-adres en kan dus zelf geen ping versturen."));
        column->addWidget(box);
        return;
    }
    auto* section =
        new Section(QStringLiteral("terminal"), QStringLiteral(" Ping versturen"), this);
    column->addWidget(section);

    m_send = new SendRow(QStringLiteral("192.168.1.10"), QStringLiteral(" Ping"), section);
    m_send->setMaxLength(static_cast<int>(inspector::kTypedTargetLength));
    connect(m_send, &SendRow::sent, this, &PingTab::start);
    section->add(m_send);

    m_shortcutRow = new ShortcutButtons(section);
    connect(m_shortcutRow, &ShortcutButtons::chosen, this, [this](int index) {
        ping(qtText(m_shortcuts[static_cast<std::size_t>(index)].address));
    });
    section->add(m_shortcutRow);

    m_console = new ConsoleView(ConsoleView::Wrap::Lines, 150, section);
    m_console->showPlaceholder(kPlaceholder);
    section->add(m_console);

    m_why = new WhyBox(section);
    connect(m_why, &WhyBox::articleRequested, this, &TabBody::helpArticleRequested);
    section->add(m_why);

    m_packets = new PacketsPanel(m_workspace, m_deviceId.str(), section);
    section->add(m_packets);

    refresh(context);
}

void PingTab::refresh(const InspectorContext& context) {
    if (!m_console)
        return;
    showShortcuts(inspector::pingShortcuts(*context.network, context.derived->status.assignments,
                                           m_deviceId.str()));
    if (context.workspace)
        showSession(*context.workspace);
}

void PingTab::pingChanged(const editor::Workspace& workspace) {
    if (m_console)
        showSession(workspace);
}

void PingTab::ping(const QString& target) {
    if (!m_send)
        return;
    m_send->setText(target);
    start(m_send->input()->text().trimmed()); // as typed: cut to what the field holds
}

void PingTab::start(const QString& target) {
    if (target.isEmpty() || !m_workspace)
        return;
    m_workspace->startPing(m_deviceId, target.toStdString());
}

void PingTab::showShortcuts(std::vector<inspector::PingShortcut> shortcuts) {
    // An unchanged list leaves the buttons alone, so a refresh does not replace them needlessly.
    if (shortcuts == m_shortcuts)
        return;
    std::vector<ShortcutButtons::Entry> entries;
    for (const auto& shortcut : shortcuts)
        entries.push_back({qtText(shortcut.text), qtText(shortcut.address)});
    // Moved only after the entries were built, since the loop above still reads the list.
    m_shortcuts = std::move(shortcuts);
    m_shortcutRow->setEntries(std::move(entries));
}

void PingTab::showSession(const editor::Workspace& workspace) {
    m_why->showFinding(
        inspector::whyFinding(workspace, editor::ShownDiagnosis::Test::Ping, m_deviceId.str()));
    m_packets->refresh(workspace);
    const auto& session = workspace.pingSession();
    if (!session || session->sourceDeviceId != m_deviceId) {
        m_shownSession.reset();
        m_console->showPlaceholder(kPlaceholder);
        return;
    }
    const auto count = static_cast<std::size_t>(m_console->lineCount());
    if (m_shownSession != session->id || count > session->log.size()) {
        m_shownSession = session->id;
        m_console->showLines(session->log);
        return;
    }
    m_console->appendLines(std::span(session->log).subspan(count));
}

} // namespace zyp::app
