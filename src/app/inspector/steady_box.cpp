#include "inspector/steady_box.h"

#include "inspector/keep_place.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <algorithm>

namespace zyp::app {

SteadyBox::SteadyBox(InfoBox& box)
    : QObject(&box), m_box(box),
      m_twin(
          new InfoBox(InfoBox::Tone::Green, QStringLiteral("circle-check"), box.parentWidget())) {
    m_twin->hide();
    // The reserved room lies below the box's content, which keeps to the top.
    if (auto* row = m_box.layout()) {
        for (int i = 0; i < row->count(); ++i) {
            if (auto* column = row->itemAt(i)->layout())
                row->setAlignment(column, Qt::AlignTop);
        }
    }
    m_box.installEventFilter(this);
}

void SteadyBox::setForms(std::vector<Form> forms) {
    if (forms == m_forms)
        return;
    m_forms = std::move(forms);
    m_measuredWidth = -1;
    apply();
}

bool SteadyBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_box && event->type() == QEvent::Resize && m_box.width() != m_measuredWidth)
        apply();
    return QObject::eventFilter(watched, event);
}

void SteadyBox::apply() {
    const int width = m_box.width();
    m_measuredWidth = width;
    int tallest = 0;
    if (width > 0) {
        for (const auto& form : m_forms) {
            m_twin->setTitle(form.title);
            m_twin->setText(form.text);
            m_twin->setRows(form.rows);
            // The twin is never shown, so its new rows would count as hidden and take no room;
            // what the box itself did not hide is shown within the hidden twin.
            for (auto* part : m_twin->findChildren<QWidget*>()) {
                if (!part->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    part->show();
            }
            m_twin->ensurePolished();
            // Layouts keep the height of the last width asked; the twin's content just changed.
            for (auto* layout : m_twin->findChildren<QLayout*>())
                layout->invalidate();
            tallest = std::max(tallest, m_twin->heightForWidth(width));
        }
    }
    // Fixed, not a minimum: a layout that asks the box's height for a width would otherwise
    // hand it the room of the form it shows now.
    m_box.setMinimumHeight(tallest);
    m_box.setMaximumHeight(tallest > 0 ? tallest : QWIDGETSIZE_MAX);
}

void keepErrorRoom(TextField& field) {
    if (auto* error = field.findChild<QLabel*>(QStringLiteral("zypFieldError"))) {
        keepPlaceWhenHidden(error);
        // Empty, a label is a pixel lower than with its one line of text.
        error->ensurePolished();
        const auto metrics = error->fontMetrics();
        error->setMinimumHeight(std::max(metrics.height(), metrics.lineSpacing()) + 1);
    }
}

} // namespace zyp::app
