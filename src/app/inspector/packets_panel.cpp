#include "inspector/packets_panel.h"

#include "editor/workspace.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/packet_table.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kTableHeight = 150;

QPushButton* smallButton(const char* icon, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(lineIcon(icon, palette::kSlate600), text, parent);
    button->setObjectName(QStringLiteral("packetButton"));
    button->setIconSize(QSize(13, 13));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

PacketsPanel::PacketsPanel(editor::Workspace* workspace, std::string deviceId, QWidget* parent)
    : QWidget(parent), m_workspace(workspace), m_deviceId(std::move(deviceId)) {
    setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton#packetButton { font-size: 11px; font-weight: 600; color: %1; "
                       "background: %2; border: 1px solid %3; border-radius: 6px; "
                       "padding: 3px 8px; }"
                       "QPushButton#packetButton:checked { background: %4; border-color: %5; }"
                       "QPushButton#packetButton:disabled { color: %6; }"
                       "QLabel#packetCount, QLabel#packetEmpty { font-size: 11px; color: %7; }"),
        palette::kSlate700, palette::kWhite, palette::kSlate300, palette::kBlue50,
        palette::kBlue300, palette::kSlate400, palette::kSlate500));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    m_toggle = smallButton("activity", QStringLiteral(" Pakketten"), this);
    m_toggle->setCheckable(true);
    m_toggle->setToolTip(QStringLiteral("De berichten van deze test stap voor stap, per laag"));
    m_toggle->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    column->addWidget(m_toggle);

    m_body = new QWidget(this);
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(6);
    auto* controls = new QHBoxLayout;
    controls->setSpacing(6);
    m_step = smallButton("step-forward", QStringLiteral(" Stap"), m_body);
    m_play = smallButton("play", QStringLiteral(" Afspelen"), m_body);
    m_speed = new QComboBox(m_body);
    m_speed->setObjectName(QStringLiteral("packetSpeed"));
    m_speed->setToolTip(QStringLiteral("Snelheid van afspelen"));
    for (const auto speed : editor::kReplaySpeeds)
        m_speed->addItem(qtText(editor::speedLabel(speed)));
    m_count = new QLabel(m_body);
    m_count->setObjectName(QStringLiteral("packetCount"));
    controls->addWidget(m_step);
    controls->addWidget(m_play);
    controls->addWidget(m_speed);
    controls->addStretch(1);
    controls->addWidget(m_count);
    body->addLayout(controls);
    m_empty = new QLabel(QStringLiteral("Nog geen berichten: verstuur een ping of open een pagina "
                                        "vanaf dit apparaat."),
                         m_body);
    m_empty->setObjectName(QStringLiteral("packetEmpty"));
    m_empty->setWordWrap(true);
    body->addWidget(m_empty);
    m_table = new PacketTable(m_body);
    m_table->setFixedHeight(kTableHeight);
    body->addWidget(m_table);
    m_layers = new PacketLayersBox(m_body);
    body->addWidget(m_layers);
    column->addWidget(m_body);
    m_body->hide();

    connect(m_toggle, &QPushButton::toggled, this, [this](bool open) {
        m_body->setVisible(open);
        if (!open)
            return;
        if (m_workspace)
            refresh(*m_workspace);
        // Opened below the console: scrolled into view once the body has its new height.
        QTimer::singleShot(0, this, [this] {
            for (auto* up = parentWidget(); up; up = up->parentWidget()) {
                if (auto* area = qobject_cast<QScrollArea*>(up)) {
                    area->ensureWidgetVisible(m_body, 0, 0);
                    return;
                }
            }
        });
    });
    connect(m_step, &QPushButton::clicked, this, [this] {
        if (m_workspace)
            m_workspace->packets().step();
    });
    connect(m_play, &QPushButton::clicked, this, [this] {
        if (!m_workspace)
            return;
        auto& replay = m_workspace->packets();
        if (replay.playing())
            replay.pause();
        else
            replay.play();
    });
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_workspace && index >= 0)
            m_workspace->packets().setSpeed(editor::kReplaySpeeds[index]);
    });
    connect(m_table, &PacketTable::rowPicked, this, [this](int row) {
        if (m_workspace)
            m_workspace->packets().pick(static_cast<std::size_t>(row));
    });
    if (m_workspace)
        refresh(*m_workspace);
}

void PacketsPanel::setOpen(bool open) {
    m_toggle->setChecked(open);
}

bool PacketsPanel::isOpen() const {
    return m_toggle->isChecked();
}

void PacketsPanel::refresh(const editor::Workspace& workspace) {
    if (!isOpen())
        return;
    const auto& replay = workspace.packets();
    const auto& traffic = replay.traffic();
    const bool ours = traffic && traffic->sourceDeviceId == m_deviceId;
    m_empty->setVisible(!ours);
    m_table->setVisible(ours);
    m_layers->setVisible(ours);
    m_step->setEnabled(ours && replay.canStep());
    m_play->setEnabled(ours && !traffic->events.empty());
    // Icons are drawn from their outlines: only when the button changes its meaning.
    const bool playing = ours && replay.playing();
    if (playing != m_showsPause) {
        m_showsPause = playing;
        m_play->setText(playing ? QStringLiteral(" Pauze") : QStringLiteral(" Afspelen"));
        m_play->setIcon(lineIcon(playing ? "pause" : "play", palette::kSlate600));
    }
    const auto speedIndex = static_cast<int>(replay.speed());
    if (m_speed->currentIndex() != speedIndex) {
        const QSignalBlocker block(m_speed);
        m_speed->setCurrentIndex(speedIndex);
    }
    if (!ours) {
        m_shownTraffic.reset();
        m_count->clear();
        return;
    }
    const auto& devices = workspace.live().devices;
    if (m_shownTraffic != traffic->id) {
        m_shownTraffic = traffic->id;
        m_table->setEvents(traffic->events, devices);
    }
    m_table->markRow(replay.picked());
    m_layers->showEvent(replay.pickedEvent(), devices);
    const auto total = traffic->events.size();
    m_count->setText(replay.picked()
                         ? QStringLiteral("%1 / %2").arg(*replay.picked() + 1).arg(total)
                         : QStringLiteral("%1 berichten").arg(total));
}

} // namespace zyp::app
