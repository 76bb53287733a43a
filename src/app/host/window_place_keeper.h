#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace zyp::model {
class SettingsStore;
}

namespace zyp::app {

// Gives the main window the size, place and maximised state it had when it was last closed,
// fitted to the screen it returns to; the first start keeps the start size, fitted to a smaller
// screen. What it had is written to the settings store when the window closes or hides.
class WindowPlaceKeeper : public QObject {
    Q_OBJECT
public:
    WindowPlaceKeeper(QWidget& window, model::SettingsStore& store, int firstWidth,
                      int firstHeight);
    // Shows the window as it was left: maximised or at its place.
    void show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remember();

    QWidget& m_window;
    model::SettingsStore& m_store;
    bool m_maximised = false;
    QRect m_normal; // the last place in the normal state
};

} // namespace zyp::app
