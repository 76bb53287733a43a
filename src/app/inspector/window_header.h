#pragma once

#include <QWidget>
#include <string_view>

class QLabel;
class QPushButton;

namespace zyp::app {

class PowerButton;

// The top row of a device window and its drag handle: a grip mark, the saved name (16 px bold),
// the power button, the pin button (only while the window floats) and the close button. The
// active window's header is light blue. Its own presses, moves and releases are the window's to
// handle; the buttons keep theirs.
class WindowHeader : public QWidget {
    Q_OBJECT
public:
    // The window's corner radius, so the header's background follows the top corners.
    WindowHeader(qreal radius, QWidget* parent = nullptr);

    void setName(const QString& name);
    void setPowerState(std::string_view state);
    void setFloating(bool floating);
    void setActive(bool active);
    // Closed hand while the window is being dragged, open hand otherwise.
    void setDragging(bool dragging);

    QLabel* nameLabel() const { return m_name; }
    PowerButton* powerButton() const { return m_power; }
    QPushButton* pinButton() const { return m_pin; }
    QPushButton* closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius;
    bool m_active = false;
    QLabel* m_name;
    PowerButton* m_power;
    QPushButton* m_pin;
    QPushButton* m_close;
};

} // namespace zyp::app
