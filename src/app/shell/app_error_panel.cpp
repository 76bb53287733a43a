/*
 * Covers the window with a failure message and two ways on. The panel is built once, hidden, and
 * showFailure() fills in the text and brings it to the front. Trying again just hides it, so it
 * can serve for a later failure, while reloading is left to whoever listens to reloadRequested().
 * An event filter on the window keeps the panel at full size.
 */
#include "shell/app_error_panel.h"

#include "icons/line_icons.h"
#include "style/palette.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

AppErrorPanel::AppErrorPanel(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("appErrorPanel"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the window would show through.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        palette::sheet(QStringLiteral("#appErrorPanel { background: %1; }"), palette::kSlate50));
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(12);
    auto* icon = new QLabel;
    icon->setPixmap(
        linePixmap("triangle-exclamation-point", 28, palette::kAmber500, devicePixelRatioF()));
    auto* title = new QLabel(QStringLiteral("Er ging iets mis in ZYP-tool"));
    title->setStyleSheet(QStringLiteral("font-size: 16px;"));
    m_message = new QLabel;
    m_message->setWordWrap(true);
    m_message->setMaximumWidth(520);
    m_message->setAlignment(Qt::AlignCenter);
    auto* retry = new QPushButton(QStringLiteral(" Opnieuw proberen"));
    auto* reload = new QPushButton(QStringLiteral("App herladen"));
    connect(retry, &QPushButton::clicked, this, &QWidget::hide);
    connect(reload, &QPushButton::clicked, this, &AppErrorPanel::reloadRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(retry);
    buttons->addWidget(reload);
    buttons->addStretch();
    // The labels were made without a parent; adding them to the panel's layout makes them its
    // children, which also settles who deletes them. The casts give the list one element type.
    for (QWidget* w : {static_cast<QWidget*>(icon), static_cast<QWidget*>(title),
                       static_cast<QWidget*>(m_message)})
        layout->addWidget(w, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    hide();
    // The window must not be null: its resize events are the only sign that the panel has to grow
    // or shrink with it.
    window->installEventFilter(this);
}

void AppErrorPanel::showFailure(const QString& message) {
    m_message->setText(message);
    // The size is taken afresh and the panel raised last, so it also covers widgets added to the
    // window after it was built.
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

bool AppErrorPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only observed; the base class returns false, so the window still handles its
    // own resize.
    return QWidget::eventFilter(watched, event);
}

} // namespace zyp::app
