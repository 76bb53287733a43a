#include "help/categories.h"

namespace zyp::help::articles {

namespace {

Article checklist() {
    return {"stappenplan",
            "Stappenplan bij een verbindingsprobleem",
            "In vaste volgorde controleren waarom twee apparaten elkaar niet bereiken.",
            {}};
}

Article pingMessages() {
    return {"ping-fouten",
            "Ping-meldingen",
            "Wat elke melding op het Ping-tabblad betekent en wat je eraan doet.",
            {}};
}

Article browserMessages() {
    return {"browser-fouten",
            "Webbrowser-meldingen",
            "Wat de meldingen in de webbrowser van een PC betekenen.",
            {}};
}

} // namespace

Category troubleshooting() {
    return {"probleemoplossing",
            "Probleemoplossing",
            {
                checklist(),
                pingMessages(),
                browserMessages(),
            }};
}

} // namespace zyp::help::articles
