#include "help/categories.h"

namespace zyp::help::articles {

namespace {

Article quickStart() {
    return {"snelstartgids",
            "Snelstartgids",
            "Twee PC's via een switch verbinden en de verbinding testen met een ping.",
            {}};
}

Article theScreen() {
    return {
        "het-scherm",
        "Het scherm",
        "De onderdelen van het venster: menubalk, tabbladen, toolbox, werkvlak en Inspectorpaneel.",
        {}};
}

Article statusColours() {
    return {"statuskleuren",
            "Statuskleuren",
            "Wat de kleuren van de stroomstip, de poorten en de kabels betekenen.",
            {}};
}

Article tabsAndFiles() {
    return {"zyp-bestanden",
            "Tabbladen, opslaan en openen",
            "Werken met meerdere tabbladen, netwerken bewaren als beveiligd .zyp-bestand en "
            "exporteren naar JSON.",
            {}};
}

} // namespace

Category gettingStarted() {
    return {"aan-de-slag",
            "Aan de slag",
            {
                quickStart(),
                theScreen(),
                statusColours(),
                tabsAndFiles(),
            }};
}

} // namespace zyp::help::articles
