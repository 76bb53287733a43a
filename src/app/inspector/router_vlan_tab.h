#pragma once

#include "inspector/tab_body.h"

#include <array>

class QLabel;

namespace zyp::app {

class ModeToggle;
class TextField;
class VlanNumberField;

// The consumer router's "VLAN": access or trunk per LAN port, the access VLAN and the VLANs a
// trunk carries.
class RouterVlanTab : public TabBody {
    Q_OBJECT
public:
    RouterVlanTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    struct LanRow {
        ModeToggle* mode;
        VlanNumberField* vlan;
        TextField* allowed;
    };
    static constexpr int kLanPorts = 4;

    DraftHolder& m_draft;
    std::array<LanRow, kLanPorts> m_rows{};
    QLabel* m_listError;
};

} // namespace zyp::app
