#include "help/categories.h"

namespace zyp::help::articles {

namespace {

Article settingsDialog() {
    return {"globale-instellingen",
            "Het Instellingen-venster",
            "Standaardwaarden voor nieuwe apparaten en het gedrag van de simulatie.",
            {}};
}

Article optionsMenu() {
    return {"menu-opties", "Menu OPTIES", "De schakelaars in het menu OPTIES.", {}};
}

} // namespace

Category settings() {
    return {"instellingen-opties",
            "Instellingen",
            {
                settingsDialog(),
                optionsMenu(),
            }};
}

} // namespace zyp::help::articles
