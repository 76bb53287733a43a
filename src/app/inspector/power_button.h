#pragma once

#include <QPushButton>
#include <string>
#include <string_view>

namespace zyp::app {

// The device's power switch in a window's header. It shows the saved power state ("on", "off" or
// "booting"; anything else counts as on) in its own colours and tooltip; a click is the caller's.
class PowerButton : public QPushButton {
    Q_OBJECT
public:
    explicit PowerButton(QWidget* parent = nullptr);
    // Restyles only when the state differs from the one shown.
    void setState(std::string_view state);
    const std::string& state() const { return m_state; }

private:
    std::string m_state;
};

} // namespace zyp::app
