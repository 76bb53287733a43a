#include "help/categories.h"

namespace zyp::help::articles {

namespace {

Article placingDevices() {
    return {"canvas-bediening",
            "Apparaten plaatsen en verplaatsen",
            "Apparaten op het werkvlak zetten, verplaatsen, openen en verwijderen.",
            {}};
}

Article cables() {
    return {"kabels",
            "Kabels",
            "Kabels trekken, het verloop aanpassen, selecteren en verwijderen.",
            {}};
}

Article selecting() {
    return {"canvas-selectie",
            "Selecteren en groepen verplaatsen",
            "Meerdere apparaten en kabels selecteren en samen verplaatsen.",
            {}};
}

Article clipboard() {
    return {"klembord-sneltoetsen",
            "Knippen, kopiëren en plakken",
            "Apparaten kopiëren met het toetsenbord, het menu BEWERKEN of het rechtermuisknopmenu.",
            {}};
}

Article zooming() {
    return {"zoomen-navigeren",
            "Zoomen en navigeren",
            "In- en uitzoomen, het werkvlak verschuiven en de weergave aanpassen.",
            {}};
}

Article shortcuts() {
    return {"sneltoetsen", "Sneltoetsen", "Overzicht van alle sneltoetsen.", {}};
}

} // namespace

Category canvasWork() {
    return {"werkvlak",
            "Werken op het werkvlak",
            {
                placingDevices(),
                cables(),
                selecting(),
                clipboard(),
                zooming(),
                shortcuts(),
            }};
}

} // namespace zyp::help::articles
