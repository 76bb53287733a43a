#include "help/categories.h"

namespace zyp::help::articles {

namespace {

Article serverRoles() {
    return {"servers",
            "Servers en rollen",
            "Serverrollen, de eerste instellingen en de firewall van een nieuwe server.",
            {}};
}

Article webServer() {
    return {
        "webserver", "Webserver", "Een webpagina aanbieden die PC's in hun webbrowser openen.", {}};
}

Article dnsServer() {
    return {"dns-server", "DNS-server", "Domeinnamen koppelen aan IP-adressen.", {}};
}

Article dhcpServer() {
    return {"dhcp-server", "DHCP-server", "Automatisch IP-adressen uitdelen binnen een reeks.", {}};
}

Article firewall() {
    return {
        "firewall", "Firewall", "Inkomend verkeer toestaan of blokkeren met firewallregels.", {}};
}

Article outOfBand() {
    return {"oob-management",
            "Out-of-Band beheer",
            "Een server beheren via een aparte beheerpoort (mgmt0).",
            {}};
}

} // namespace

Category servers() {
    return {"servers",
            "Servers",
            {
                serverRoles(),
                webServer(),
                dnsServer(),
                dhcpServer(),
                firewall(),
                outOfBand(),
            }};
}

} // namespace zyp::help::articles
