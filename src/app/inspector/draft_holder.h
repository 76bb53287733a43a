#pragma once

#include "inspector/draft.h"

#include <QObject>

namespace zyp::app {

// The draft of one device window. Tab bodies read it and hand back a new value after each edit;
// nothing here reaches the network before Save.
class DraftHolder : public QObject {
    Q_OBJECT
public:
    explicit DraftHolder(inspector::Draft draft, QObject* parent = nullptr)
        : QObject(parent), m_draft(std::move(draft)) {}

    const inspector::Draft& draft() const { return m_draft; }
    // Replaces the draft; tells the window and the bodies when it differs.
    void update(inspector::Draft next) {
        if (next == m_draft)
            return;
        m_draft = std::move(next);
        emit changed();
    }

signals:
    void changed();

private:
    inspector::Draft m_draft;
};

} // namespace zyp::app
