#include "help/categories.h"

namespace zyp::help::articles {

namespace {

Article deviceWindow() {
    return {"instellingenvenster",
            "Het instellingenvenster",
            "Instellingen van een apparaat openen, opslaan, vastzetten en sluiten.",
            {}};
}

Article power() {
    return {"stroom",
            "Stroom",
            "Apparaten aan- en uitzetten en wat dat doet met het netwerkverkeer.",
            {
                paragraph("Een apparaat staat Aan, Uit of is aan het Opstarten. Je wisselt met de "
                          "knop Aan/Uit in de titelbalk van het instellingenvenster. De stip "
                          "linksboven op het apparaat toont de stand."),
                bullets({
                    "Zet je een apparaat aan, dan gaat het eerst naar Opstarten. Na de "
                    "opstarttijd staat het Aan.",
                    "Een apparaat dat uit staat of nog opstart, verwerkt geen netwerkverkeer. "
                    "Verkeer dat er doorheen moet, bijvoorbeeld via een switch, komt dan ook "
                    "niet aan.",
                    "Een DHCP-server die uit staat, deelt geen adressen uit.",
                }),
                paragraph("De beginstand van nieuwe apparaten en de opstarttijd stel je in bij "
                          "OPTIES > Instellingen > Stroom."),
            }};
}

Article pc() {
    return {"pcs", "PC", "IP-instellingen, pingen en de webbrowser van een PC.", {}};
}

Article switches() {
    return {"switches",
            "Switch",
            "Aantal poorten, unmanaged en managed, VLAN's en de webinterface.",
            {}};
}

Article homeRouter() {
    return {"router-consument",
            "Router-consument",
            "Thuisrouter met WAN- en LAN-kant, NAT, DHCP, Port Forwarding, firewall en VLAN's.",
            {}};
}

Article enterpriseRouter() {
    return {"enterprise-router-cli",
            "Enterprise Router",
            "De router met drie interfaces, ingesteld via Cisco IOS-commando's in de Console.",
            {}};
}

Article wanPort() {
    return {"wan-poort",
            "WAN-poort",
            "De aansluiting van de internetprovider, met 1 tot 5 aparte lijnen.",
            {}};
}

} // namespace

Category deviceSettings() {
    return {"apparaten",
            "Apparaten instellen",
            {
                deviceWindow(),
                power(),
                pc(),
                switches(),
                homeRouter(),
                enterpriseRouter(),
                wanPort(),
            }};
}

} // namespace zyp::help::articles
