#include "editor/settings_form.h"
#include "host/qt_text.h"
#include "settings/settings_pages.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/flow_layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

SwitchSettingsPage::SwitchSettingsPage(Store store, QWidget* parent)
    : SettingsPage(std::move(store), parent) {
    auto* boxes = new QWidget(this);
    boxes->setStyleSheet(
        palette::sheet(QStringLiteral("QCheckBox { font-size: 13px; color: %1; spacing: 7px; }"
                                      "QCheckBox:disabled { color: %2; }"),
                       palette::kSlate700, palette::kSlate400));
    // The five boxes wrap in a narrow window.
    auto* line = new FlowLayout(14, boxes);
    // The boxes are made and kept in the order of kSwitchPortCounts; refresh() relies on that
    // order to find them by index.
    for (const int size : model::kSwitchPortCounts) {
        auto* box = new QCheckBox(qtText(editor::switchSizeText(size)), boxes);
        box->setObjectName(QStringLiteral("settingsSwitchSize%1").arg(size));
        line->addWidget(box);
        m_sizes.emplace_back(size, box);
        // clicked, unlike toggled, comes only from the user.
        connect(box, &QCheckBox::clicked, this, [this, size](bool on) { sizeClicked(size, on); });
    }
    rows()->addWidget(labelledRow(QStringLiteral("Beschikbare switches"), boxes, this));
    rows()->addWidget(hint(
        QStringLiteral("Alleen aangevinkte varianten zijn te kiezen als standaard hieronder en bij "
                       "\"Aantal poorten\" in de Switch-instellingen. Al geplaatste switches "
                       "houden hun huidige aantal poorten."),
        this));

    m_default = new ChoiceField(
        QStringLiteral("Standaard aantal poorten bij een Switch uit de toolbox"), this);
    m_default->setObjectName(QStringLiteral("settingsDefaultSwitch"));
    m_default->setMaximumWidth(320);
    connect(m_default, &ChoiceField::chosen, this, [this](const QString& value) {
        // The choice field works with text, so the value is turned back into a number before it is
        // stored.
        this->store({{"defaultSwitchPortCount", value.toInt()}});
    });
    rows()->addWidget(m_default);
}

void SwitchSettingsPage::sizeClicked(int size, bool on) {
    // The decision rests on the stored settings and not on the other boxes. An empty result means
    // the change is not allowed, although the click has already flipped the box on screen.
    if (const auto change = editor::toggledSwitchSize(settings(), size, on)) {
        store(*change);
        return;
    }
    // Refused (the last size): the box goes back to what is stored.
    refresh(settings());
}

void SwitchSettingsPage::refresh(const model::GlobalSettings& settings) {
    const auto boxes = editor::switchSizeBoxes(settings);
    std::vector<std::pair<QString, QString>> choices;
    // Boxes are matched by position alone: entry i of switchSizeBoxes() must describe the size in
    // m_sizes[i], and there may be no more entries than boxes.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* box = m_sizes[i].second;
        // Setting the tick from code emits no clicked signal, so a refresh does not store anything
        // through the boxes.
        box->setChecked(boxes[i].ticked);
        // The last size cannot be cleared, so the toolbox always has a switch.
        box->setEnabled(!boxes[i].locked);
        box->setCursor(boxes[i].locked ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
        if (boxes[i].ticked)
            choices.emplace_back(qtText(editor::switchSizeText(boxes[i].size)),
                                 QString::number(boxes[i].size));
    }
    // The list is replaced before the value is set, so that the value is looked up among the sizes
    // now ticked. It is the effective default, worked out from the settings as a whole.
    m_default->setChoices(choices);
    m_default->setValue(QString::number(model::effectiveDefaultSwitchPortCount(settings)));
}

} // namespace zyp::app
