#pragma once

#include "inspector/bound_fields.h"
#include "inspector/tab_body.h"

class QLineEdit;

namespace zyp::app {

class DraftHolder;
class IpConfigSection;
class WanInterfaceSection;
class WanPortsSection;

// "Netwerk (IP)": the name (not on a server, which has it on "Algemeen"), then by type the
// address settings, the WAN side of a consumer router, the WAN port's lines, or the note that an
// enterprise router is set up on its console.
class NetworkTab : public TabBody {
    Q_OBJECT
public:
    NetworkTab(const InspectorContext& context, const inspector::IpPlaceholders& placeholders,
               DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    DraftBindings m_fields;
    IpConfigSection* m_ipConfig = nullptr;
    WanInterfaceSection* m_wanInterface = nullptr;
    WanPortsSection* m_wanPorts = nullptr;
};

} // namespace zyp::app
