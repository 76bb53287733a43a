#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace zyp::app {

// The frame of one Inspector slot in the panel: a title line ("INSPECTOR-SLOT 1", with the badge
// "actief" on the active slot) above a body that a docked window covers exactly. Without a
// docked window the body says that the slot is empty or that its window floats. A press on the
// frame is reported, to make its slot active.
class SlotFrame : public QWidget {
    Q_OBJECT
public:
    SlotFrame(const QString& title, QWidget* parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    void showEmpty();
    // The slot's window floats; `label` is its device's name.
    void showFloating(const QString& label);
    // A docked window covers the body; the body shows nothing of its own.
    void showDocked();

    // The body's rectangle in the frame's coordinates.
    QRect bodyRect() const;
    QWidget* body() const { return m_body; }
    QLabel* message() const { return m_message; }
    QLabel* badge() const { return m_badge; }

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_active = false;
    QLabel* m_badge;
    QWidget* m_body;
    QLabel* m_message;
};

} // namespace zyp::app
