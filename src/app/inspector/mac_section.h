#pragma once

#include "model/network.h"
#include "widgets/fields.h"

namespace zyp::app {

// "MAC-adressen": the link-layer address of every port, read-only. They follow from the device
// id and the port, so they never change and are never typed.
class MacSection : public Section {
    Q_OBJECT
public:
    MacSection(const model::Device& device, QWidget* parent = nullptr);
};

} // namespace zyp::app
