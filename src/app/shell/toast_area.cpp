/*
 * Mirrors a toast stack as painted boxes in the corner of the window. A change in the stack runs
 * sync(), which matches toasts to m_shown by id, starts an animation for the new ones and drops
 * those that left; relayout() then measures the boxes and fits the widget around them. Painting
 * reads m_shown alone, so an animation step only has to change `arrival` and ask for a repaint.
 * The window's events come in through an event filter, which keeps the area in its corner and on
 * top.
 */
#include "shell/toast_area.h"

#include "icons/line_icons.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace zyp::app {

namespace {

constexpr int kEdge = 20; // from the window's right and bottom edges
constexpr int kGap = 8;   // between toasts
constexpr int kPadV = 10; // inside a box, above and below
constexpr int kPadH = 14; // inside a box, left and right
constexpr int kIconSize = 16;
constexpr int kIconGap = 8;
constexpr qreal kRadius = 10;
constexpr int kShadowSpread = 8;
// Equals kShadowSpread + kSlide, 8 + 8: a toast at the start of its slide lies 8 pixels low and
// its shadow spreads 8 further. If either grows, this must too, or the widget's edge clips the
// drawing.
constexpr int kMargin = 16; // room around the boxes for their shadow and the slide
constexpr int kSlide = 8;   // a new toast starts this far below its place
constexpr int kArrivalMs = 160;
constexpr int kMinTextWidth = 60;
// Copied during static initialisation, which works in whatever order the files are initialised
// because the palette's entries are compile-time constants.
const QColor kGreen = palette::kGreen600;

QFont toastFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

ToastArea::ToastArea(editor::ToastStack& stack, QWidget* window) : QWidget(window), m_stack(stack) {
    setObjectName(QStringLiteral("toastArea"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // boxSize() measures with the widget's font and paintEvent() draws with it, so the text fits
    // the box only while both use this one.
    setFont(toastFont(font()));
    hide();
    if (window)
        window->installEventFilter(this);
    m_stack.setChangeCallback([this] { sync(); });
    // Picks up toasts that were already in the stack, for which no change will be reported.
    sync();
}

ToastArea::~ToastArea() {
    // The callback captures `this`, so it must not stay behind in the stack once the area is gone.
    m_stack.setChangeCallback({});
}

QStringList ToastArea::messages() const {
    QStringList out;
    for (const auto& shown : m_shown)
        out << shown.message;
    return out;
}

QRect ToastArea::toastRect(int index) const {
    // boxRect() indexes m_shown unchecked, so the range is tested here first.
    if (index < 0 || index >= m_shown.size())
        return {};
    return boxRect(index).translated(pos());
}

void ToastArea::settle() {
    // Works on a copy: reaching the end makes an animation emit finished, and that handler removes
    // its entry from m_arrivals, which would upset a loop over the hash itself.
    const auto running = m_arrivals.values();
    for (const auto& animation : running) {
        if (animation)
            animation->setCurrentTime(animation->duration());
    }
}

void ToastArea::sync() {
    QList<Shown> next;
    QString announced;
    for (const auto& toast : m_stack.toasts()) {
        const auto found = std::find_if(m_shown.cbegin(), m_shown.cend(),
                                        [&](const Shown& shown) { return shown.id == toast.id; });
        if (found != m_shown.cend()) {
            // Copying the old entry keeps its `arrival`, so a slide in progress goes on instead of
            // starting over.
            next.push_back(*found);
            continue;
        }
        const auto id = toast.id;
        Shown shown;
        shown.id = id;
        shown.message = QString::fromStdString(toast.message);
        shown.arrival = 0;
        next.push_back(shown);
        // When several toasts are new in one pass, the last one wins and is the only one
        // announced.
        announced = shown.message;

        auto* arrival = new QVariantAnimation(this);
        arrival->setStartValue(0.0);
        arrival->setEndValue(1.0);
        arrival->setDuration(kArrivalMs);
        arrival->setEasingCurve(QEasingCurve::OutCubic);
        // Finds the entry by id at each step, because sync() replaces the whole list and a pointer
        // or index into it would go stale.
        connect(arrival, &QVariantAnimation::valueChanged, this, [this, id](const QVariant& value) {
            for (auto& entry : m_shown) {
                if (entry.id == id)
                    entry.arrival = value.toReal();
            }
            update();
        });
        connect(arrival, &QVariantAnimation::finished, this, [this, id] {
            for (auto& entry : m_shown) {
                if (entry.id == id)
                    entry.arrival = 1;
            }
            m_arrivals.remove(id);
            update();
        });
        m_arrivals.insert(id, arrival);
        arrival->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // A toast leaves without animation.
    for (auto it = m_arrivals.begin(); it != m_arrivals.end();) {
        const bool stays = std::any_of(next.cbegin(), next.cend(),
                                       [&](const Shown& shown) { return shown.id == it.key(); });
        if (stays) {
            ++it;
            continue;
        }
        if (it.value()) {
            // deleteLater() leaves the animation alive until the event loop gets to it;
            // disconnecting first stops it from reporting for a toast that has left.
            it.value()->disconnect(this);
            it.value()->deleteLater();
        }
        it = m_arrivals.erase(it);
    }
    // Must precede relayout(), which writes the box sizes into m_shown.
    m_shown = next;
    relayout();

    if (!announced.isEmpty()) {
        // Read out as a status message by screen readers.
        setAccessibleName(announced);
        if (QAccessible::isActive()) {
            QAccessibleEvent event(this, QAccessible::Alert);
            QAccessible::updateAccessibility(&event);
        }
    }
}

int ToastArea::maxTextWidth() const {
    const int window = parentWidget() ? parentWidget()->width() : 800;
    // In a window 800 wide this leaves 800 - 40 - 28 - 16 - 8 = 708 for text. Below 152 the
    // minimum of 60 takes over and the box eats into the edge distance.
    return std::max(kMinTextWidth, window - 2 * kEdge - 2 * kPadH - kIconSize - kIconGap);
}

QSize ToastArea::boxSize(const QString& message) const {
    const QFontMetrics metrics(font());
    const int limit = maxTextWidth();
    // The height of 1 << 20 is in effect unlimited, so only the width makes the text wrap. Text
    // 100 wide gives a box of 28 + 16 + 8 + 100 = 152.
    const QRect text = metrics.boundingRect(QRect(0, 0, limit, 1 << 20),
                                            Qt::AlignLeft | Qt::TextWordWrap, message);
    return {2 * kPadH + kIconSize + kIconGap + std::min(text.width(), limit),
            2 * kPadV + std::max(kIconSize, text.height())};
}

QRect ToastArea::boxRect(int index) const {
    int widest = 0;
    for (const auto& shown : m_shown)
        widest = std::max(widest, shown.box.width());
    int y = kMargin;
    for (int i = 0; i < index; ++i)
        y += m_shown[i].box.height() + kGap;
    const QSize box = m_shown[index].box;
    // Boxes line up on the right: with the widest at 200, one of 150 starts at 16 + 200 - 150 =
    // 66.
    return {kMargin + widest - box.width(), y, box.width(), box.height()};
}

void ToastArea::relayout() {
    if (m_shown.isEmpty()) {
        hide();
        return;
    }
    int widest = 0;
    int total = 0;
    for (auto& shown : m_shown) {
        shown.box = boxSize(shown.message);
        widest = std::max(widest, shown.box.width());
        total += shown.box.height();
    }
    total += kGap * static_cast<int>(m_shown.size() - 1);
    const QSize window = parentWidget() ? parentWidget()->size() : QSize(widest, total);
    // The margin is added outside the edge distance. In a window 1000 wide with a widest box of
    // 200, the area starts at 764 and the box ends at 764 + 16 + 200 = 980, 20 from the edge.
    setGeometry(window.width() - kEdge - widest - kMargin,
                window.height() - kEdge - total - kMargin, widest + 2 * kMargin,
                total + 2 * kMargin);
    show();
    raise();
    update();
}

bool ToastArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            relayout();
        else if (event->type() == QEvent::ChildAdded)
            raise(); // widgets made later would otherwise lie above the toasts
    }
    return QWidget::eventFilter(watched, event);
}

void ToastArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    for (int i = 0; i < m_shown.size(); ++i) {
        const auto& shown = m_shown[i];
        // Slide and fade share one value: at `arrival` 0.5 the box is 4 pixels low and half
        // opaque.
        const QRectF box = QRectF(boxRect(i)).translated(0, kSlide * (1 - shown.arrival));
        painter.setOpacity(shown.arrival);
        paintSoftShadow(painter, box, kRadius, kShadowSpread);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGreen);
        painter.drawRoundedRect(box, kRadius, kRadius);
        const QRectF icon(box.left() + kPadH, box.center().y() - kIconSize / 2.0, kIconSize,
                          kIconSize);
        paintLineIcon(painter, "circle-check", icon, palette::kWhite);
        const QRectF text = box.adjusted(kPadH + kIconSize + kIconGap, kPadV, -kPadH, -kPadV);
        painter.setPen(palette::kWhite);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, shown.message);
    }
}

void keepToastsOnTop(QWidget* window) {
    if (!window)
        return;
    // raise() only reorders siblings, so just the window's direct children matter.
    for (auto* area : window->findChildren<ToastArea*>(Qt::FindDirectChildrenOnly))
        area->raise();
}

} // namespace zyp::app
