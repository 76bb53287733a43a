#pragma once

#include <QSizePolicy>
#include <QWidget>

namespace zyp::app {

// The widget keeps its room in the layout while hidden, so showing or hiding it never moves or
// resizes what lies around it.
inline void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace zyp::app
