#include "help/categories.h"

namespace zyp::help::articles {

namespace {

Article subnets() {
    return {"theorie-subnetten",
            "Subnetten",
            "Hoe een subnetmasker het netwerk- en hostgedeelte van een IP-adres scheidt.",
            {}};
}

Article ipClasses() {
    return {"ip-klassen",
            "IP-klassen",
            "De klassieke indeling van IPv4-adressen in klasse A, B en C.",
            {}};
}

Article vlans() {
    return {"vlans",
            "VLAN's",
            "Eén switch verdelen in meerdere gescheiden netwerken, en routeren tussen VLAN's.",
            {}};
}

Article pingAndIcmp() {
    return {"theorie-pingen-firewalls",
            "Ping en ICMP",
            "Hoe een ping werkt, en waarom een ping geen poortnummer gebruikt.",
            {}};
}

} // namespace

Category theory() {
    return {"theorie",
            "Theorie",
            {
                subnets(),
                ipClasses(),
                vlans(),
                pingAndIcmp(),
            }};
}

} // namespace zyp::help::articles
