#include "inspector/device_page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// Stands in until the device pages exist: names the page that will be shown here.
class PendingDevicePage : public TabBody {
public:
    PendingDevicePage(const QString& text, QWidget* parent) : TabBody(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    void refresh(const InspectorContext&) override {}
};

} // namespace

TabBody* createDevicePage(sim::PageStatus status, const std::string& deviceId,
                          const InspectorContext&, QWidget* parent) {
    switch (status) {
    case sim::PageStatus::RouterWebgui:
    case sim::PageStatus::SwitchWebgui:
    case sim::PageStatus::EnterpriseRouterWebgui:
    case sim::PageStatus::ServerManagementWebgui:
        return new PendingDevicePage(QString::fromStdString(deviceId), parent);
    default:
        return nullptr;
    }
}

} // namespace zyp::app
