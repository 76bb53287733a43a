#include "host/usage_text.h"

#include <cstdlib>
#include <cstring>

namespace zyp::app {

std::string_view usageText() {
    return "Gebruik:\n"
           "  zyp-tool [BESTAND.zyp]\n"
           "      Start het programma; met een project opent het dat project.\n"
           "  zyp-tool --export-picture UIT.png|UIT.svg BESTAND [--tab NAAM]\n"
           "      Schrijft het netwerk van BESTAND (.zyp of .json) als afbeelding, zonder "
           "venster.\n"
           "      --tab NAAM   het tabblad van een werkmap (standaard het eerste)\n"
           "  zyp-tool --screenshot UIT.png [BESTAND.zyp] [OPTIES]\n"
           "      Schrijft een afbeelding van het hele venster, zonder beeldscherm.\n"
           "      --size BxH              de grootte van het venster, bijvoorbeeld 1280x800\n"
           "      --inspect NAAM[:TAB]    opent het instellingenvenster van het apparaat NAAM,\n"
           "                              op tabblad TAB; een tweede opent het tweede venster\n"
           "      --float                 de vensters zweven boven het canvas\n"
           "      --ping DOEL             pingt DOEL vanuit het eerste venster\n"
           "      --console REGEL         typt REGEL in de console van een router (herhaalbaar)\n"
           "      --browse TEKST          opent TEKST in het tabblad Webbrowser\n"
           "      --show VENSTER[:PAGINA] opent help, settings of about\n"
           "  zyp-tool --help\n"
           "      Toont deze uitleg.\n"
           "\n"
           "Het programma zelf heeft een grafische sessie nodig (een bureaublad, of xvfb-run);\n"
           "--export-picture, --screenshot en --help werken ook zonder.\n";
}

std::string_view noDisplayText() {
    return "zyp-tool heeft een grafische sessie nodig, maar er is geen beeldscherm (DISPLAY en\n"
           "WAYLAND_DISPLAY zijn leeg). Start het programma op het bureaublad, via ssh -X, of op\n"
           "een virtueel beeldscherm: xvfb-run zyp-tool. Zie zyp-tool --help.\n";
}

bool displayMissing() {
#ifdef __linux__
    const auto empty = [](const char* name) {
        const char* value = std::getenv(name);
        return !value || !*value;
    };
    // A platform chosen on purpose (offscreen, eglfs, ...) needs no window system.
    return empty("DISPLAY") && empty("WAYLAND_DISPLAY") && empty("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

bool usageRequested(int argc, char* argv[]) {
    return argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

} // namespace zyp::app
