#pragma once

#include <QObject>
#include <QTimer>

namespace zyp::app {

// The pointer's busy shape while work runs elsewhere and the window stays usable. It shows only
// once the work has taken longer than a moment, so that quick work does not make it flicker.
class BusyPointer : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 200;

    explicit BusyPointer(QObject* parent = nullptr);
    ~BusyPointer() override;

    // Counted: the pointer is busy while any work begun has not ended.
    void begin();
    void end();
    bool shown() const { return m_shown; }

private:
    void show();

    int m_running = 0;
    bool m_shown = false;
    QTimer m_delay;
};

} // namespace zyp::app
