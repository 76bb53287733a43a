#include "scene/status_look.h"

#include "model/device_ports.h"

namespace zyp::scene {

StatusLook statusLook(sim::Status status) {
    switch (status) {
    case sim::Status::None:
        return {"#dc2626", "Geen kabel aangesloten"};
    case sim::Status::Warning:
        return {"#f59e0b", "Kabel actief, nog geen geldig IP of route"};
    case sim::Status::Active:
        return {"#16a34a", "Verbonden met geldig IP-adres"};
    }
    return {"#dc2626", "Geen kabel aangesloten"};
}

StatusLook powerLook(const model::Device& device) {
    if (model::isPoweredOn(device))
        return {"#16a34a", "Ingeschakeld"};
    if (model::isBooting(device))
        return {"#f59e0b", "Opstarten…"};
    return {"#dc2626", "Uitgeschakeld"};
}

} // namespace zyp::scene
