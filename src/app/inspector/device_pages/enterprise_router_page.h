#pragma once

#include "model/network.h"

#include <QWidget>

namespace zyp::app {

// The status page an enterprise router serves while the program allows it: interfaces and static
// routes as they were when the page opened. Nothing on it can be changed; the console does that.
class EnterpriseRouterPage : public QWidget {
    Q_OBJECT
public:
    explicit EnterpriseRouterPage(const model::Device& device, QWidget* parent = nullptr);
};

} // namespace zyp::app
