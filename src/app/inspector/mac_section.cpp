#include "inspector/mac_section.h"

#include "host/qt_text.h"
#include "model/device_ports.h"
#include "model/mac_address.h"

namespace zyp::app {

MacSection::MacSection(const model::Device& device, QWidget* parent)
    : Section(QStringLiteral("tag"), QStringLiteral("MAC-adressen"), parent) {
    auto* grid = new FieldGrid(this);
    for (std::int64_t port = 0; port < model::portCountOf(device); ++port) {
        auto* field = new ReadOnlyField(qtText(model::interfaceName(device, port)),
                                        qtText(model::macAddress(device.id, port)), grid);
        field->setMonospace(true);
        grid->add(field);
    }
    add(grid);
}

} // namespace zyp::app
