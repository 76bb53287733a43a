#pragma once

#include "inspector/tab_body.h"

namespace zyp::app {

// The file-server role has no settings yet; the tab says what is coming.
class FileRoleTab : public TabBody {
    Q_OBJECT
public:
    explicit FileRoleTab(QWidget* parent = nullptr);
    void refresh(const InspectorContext&) override {}
};

} // namespace zyp::app
