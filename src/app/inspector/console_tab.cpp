#include "inspector/console_tab.h"

#include "editor/workspace.h"
#include "host/app_fonts.h"
#include "host/qt_text.h"
#include "inspector/console_view.h"
#include "inspector/send_row.h"
#include "model/device_ports.h"
#include "style/palette.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// One line that ends in "…" when the window is too narrow for it.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;
    // QLabel would ask for the full width of its text and so keep the window from getting
    // narrower. A width of 1 lets the layout shrink the label; the height stays QLabel's.
    QSize minimumSizeHint() const override { return {1, QLabel::minimumSizeHint().height()}; }

protected:
    // The text is shortened on every paint to the width at hand, so text() keeps the whole prompt
    // and widening the window brings it back.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

} // namespace

ConsoleTab::ConsoleTab(const InspectorContext& context, QWidget* parent)
    : TabBody(parent), m_workspace(context.workspace), m_deviceId(context.device->id),
      m_host(context.device->label), m_state(console::openConsole(*context.device)) {
    auto* column = bodyColumn(this);
    auto* section = new Section(QStringLiteral("terminal"), QStringLiteral(" Cisco IOS CLI"), this);
    column->addWidget(section);
    section->add(hint(QStringLiteral(
        "enable (en) · configure terminal (conf t) · interface g0/0 (int) · ip address · "
        "no shutdown (no shut) · ip route · show ip route (sh ip ro) · show ip interface brief "
        "(sh ip int br) · show running-config (sh run) · exit / end")));

    m_terminal = new ConsoleView(ConsoleView::Wrap::None, 220, section);
    section->add(m_terminal);

    m_prompt = new ElidedLabel(section);
    m_prompt->setObjectName(QStringLiteral("consolePrompt"));
    QFont bold = monospaceFont();
    bold.setPixelSize(12);
    bold.setBold(true);
    m_prompt->setFont(bold);
    m_prompt->setStyleSheet(
        palette::sheet(QStringLiteral("QLabel#consolePrompt { background: %1; color: %2;"
                                      " border-radius: 8px; padding: 6px 10px; }"),
                       palette::kSlate900, palette::kGreen400));
    section->add(m_prompt);

    m_send = new SendRow(QStringLiteral("enable"), QStringLiteral(" Verstuur"), section);
    m_send->setMonospace(true);
    // The filter sees key presses before the line edit does, which lets eventFilter() take Up and
    // Down for the recall list.
    m_send->input()->installEventFilter(this);
    connect(m_send, &SendRow::sent, this, &ConsoleTab::submit);
    section->add(m_send);

    showState();
}

// Only the label is taken over. A router changed elsewhere is not read into m_state here.
void ConsoleTab::refresh(const InspectorContext& context) {
    // The prompt follows the saved name; what the log shows keeps the old one.
    if (context.device->label != m_host) {
        m_host = context.device->label;
        showState();
    }
}

void ConsoleTab::submit(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return;
    m_state = console::submitLine(m_state, m_host, trimmed.toStdString());
    m_recall.add(trimmed);
    m_send->setText(QString());
    showState();
    // The console's copy wins over a change made elsewhere (an undo), also after a line that
    // changed nothing; a line that leaves the router as it is makes no undo step.
    if (!m_workspace)
        return;
    const auto* saved = model::deviceById(m_workspace->live(), m_deviceId);
    if (saved && saved->enterpriseRouter != m_state.router)
        m_workspace->applyEnterpriseRouter(m_deviceId, m_state.router);
}

// Adds only the lines the view lacks: with 8 shown and 11 in the log, subspan(8) appends the last
// 3. After a mere rename the counts are equal and nothing is appended. This relies on the log
// growing at its end; a log shorter than the view, or a placeholder on show, leads to a full
// redraw.
void ConsoleTab::showState() {
    const QString prompt = qtText(console::prompt(m_state.mode, m_host));
    m_prompt->setText(prompt);
    const auto& log = m_state.log;
    if (log.empty()) {
        m_terminal->showPlaceholder(prompt + QStringLiteral("_"));
        return;
    }
    const auto shown = static_cast<std::size_t>(m_terminal->lineCount());
    if (m_terminal->showsPlaceholder() || shown > log.size())
        m_terminal->showLines(log);
    else
        m_terminal->appendLines(std::span(log).subspan(shown));
}

void ConsoleTab::recall(int step) {
    if (const auto line = m_recall.step(step))
        m_send->setText(*line);
}

bool ConsoleTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_send->input()) {
        if (const auto step = LineRecall::stepOf(*event)) {
            recall(*step);
            return true;
        }
    }
    return TabBody::eventFilter(watched, event);
}

void ConsoleTab::hideEvent(QHideEvent* event) {
    // Another tab is shown (or the window goes): the recall list starts afresh next time.
    m_recall.clear();
    TabBody::hideEvent(event);
}

} // namespace zyp::app
