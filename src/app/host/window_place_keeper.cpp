#include "host/window_place_keeper.h"

#include "editor/window_memory.h"
#include "model/settings_store.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zyp::app {

namespace {

editor::PixelRect screenRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

WindowPlaceKeeper::WindowPlaceKeeper(QWidget& window, model::SettingsStore& store, int firstWidth,
                                     int firstHeight)
    : QObject(&window), m_window(window), m_store(store) {
    std::optional<editor::WindowMemory> memory;
    if (const auto text = m_store.read(editor::kWindowMemoryKey))
        memory = editor::parseWindowMemory(*text);
    // The screen the window was on, when it is still there; a window left on a screen that is
    // gone comes back on the main one.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (memory) {
        const auto& r = memory->rect;
        if (auto* at = QGuiApplication::screenAt(QPoint(r.x + r.width / 2, r.y + r.height / 2)))
            screen = at;
    }
    if (screen) {
        const auto fitted =
            editor::fitToScreen(memory ? std::optional(memory->rect) : std::nullopt,
                                screenRect(screen->availableGeometry()), firstWidth, firstHeight,
                                m_window.minimumWidth(), m_window.minimumHeight());
        m_window.setGeometry(fitted.x, fitted.y, fitted.width, fitted.height);
    }
    m_normal = m_window.geometry();
    m_maximised = memory && memory->maximised;
    m_window.installEventFilter(this);
}

void WindowPlaceKeeper::show() {
    if (m_maximised)
        m_window.showMaximized();
    else
        m_window.show();
}

bool WindowPlaceKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window)
        return QObject::eventFilter(watched, event);
    const auto type = event->type();
    if ((type == QEvent::Move || type == QEvent::Resize) &&
        m_window.windowState() == Qt::WindowNoState)
        m_normal = m_window.geometry();
    if (type == QEvent::Close || type == QEvent::Hide)
        remember();
    return QObject::eventFilter(watched, event);
}

void WindowPlaceKeeper::remember() {
    if (!m_window.isVisible())
        return;
    // A maximised window keeps the place it returns to when it is restored: the last one it had
    // in the normal state (not every window system reports a normal geometry).
    const bool maximised = m_window.isMaximized();
    const QRect normal = maximised ? m_normal : m_window.geometry();
    if (!normal.isValid())
        return;
    m_store.write(editor::kWindowMemoryKey,
                  editor::windowMemoryText({screenRect(normal), maximised}));
}

} // namespace zyp::app
