#pragma once

#include "editor/toast_stack.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QVariantAnimation>
#include <QWidget>
#include <cstdint>

namespace zyp::app {

// The toasts in the window's bottom-right corner, drawn from a ToastStack: green boxes with a
// check mark, oldest at the top, the newest sliding in at the bottom. The area stays above every
// other child of the window and lets all mouse input through to what lies beneath.
class ToastArea : public QWidget {
    Q_OBJECT
public:
    // Observes `stack` (its change callback) for as long as the area lives; the stack must
    // outlive the area.
    ToastArea(editor::ToastStack& stack, QWidget* window);
    ~ToastArea() override;

    // The messages as shown, top to bottom.
    QStringList messages() const;
    // Where a toast's box is, in the window's coordinates; empty for an index out of range.
    QRect toastRect(int index) const;
    // Ends the slide-ins that are running, as when they have played.
    void settle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shown {
        std::uint64_t id = 0;
        QString message;
        QSize box;         // the box without its shadow
        qreal arrival = 1; // 0 when it appears, 1 when in place
    };

    void sync();
    void relayout();
    QSize boxSize(const QString& message) const;
    int maxTextWidth() const;
    QRect boxRect(int index) const; // in the area's coordinates, without the slide

    editor::ToastStack& m_stack;
    QList<Shown> m_shown;
    QHash<std::uint64_t, QPointer<QVariantAnimation>> m_arrivals;
};

// Puts the window's toast area back on top; for widgets that raise themselves over the window.
void keepToastsOnTop(QWidget* window);

} // namespace zyp::app
