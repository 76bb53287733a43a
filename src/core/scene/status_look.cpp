#include "scene/status_look.h"

#include "model/device_ports.h"

namespace zyp::scene {

StatusLook statusLook(sim::Status status) {
    switch (status) {
    case sim::Status::None:
        return {look::kStatusRed, "Geen kabel aangesloten"};
    case sim::Status::Warning:
        return {look::kStatusAmber, "Kabel actief, nog geen geldig IP of route"};
    case sim::Status::Active:
        return {look::kStatusGreen, "Verbonden met geldig IP-adres"};
    }
    return {look::kStatusRed, "Geen kabel aangesloten"};
}

StatusLook powerLook(const model::Device& device) {
    if (model::isPoweredOn(device))
        return {look::kStatusGreen, "Ingeschakeld"};
    if (model::isBooting(device))
        return {look::kStatusAmber, "Opstarten…"};
    return {look::kStatusRed, "Uitgeschakeld"};
}

} // namespace zyp::scene
