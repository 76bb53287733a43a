/*
 * Shows a row of equally wide tab buttons and reports which one was clicked. setTabs builds one
 * button per key, finds the longest label and hands it to every button, so that each one, painting
 * itself, makes the same choice about dropping its icon. A click updates the checked states and
 * emits tabChosen; the strip keeps no shown key of its own, and the owner confirms or corrects the
 * choice through the next setTabs. m_tabs and m_buttons run parallel: index i in one belongs to
 * index i in the other.
 */
#include "inspector/inspector_tab_strip.h"

#include "icons/line_icons.h"
#include "style/palette.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

namespace zyp::app {

namespace {

constexpr int kInset = 4;
constexpr int kButtonHeight = 30;
constexpr int kIconSize = 14;
constexpr int kIconGap = 6;
constexpr qreal kStripRadius = 10;
constexpr qreal kButtonRadius = 7;
// Below this much room for the label a tab shows its icon alone.
constexpr int kLeastLabelWidth = 24;

// An empty label means the icon stands alone; tabLook never returns a look with neither.
struct TabLook {
    bool icon = true;
    QString label;
};

// Icon and label when both fit; in a narrow window the whole label wins over the icon, since
// "Netwerk (..." tells a student less than the word alone; narrower still the label is shortened,
// and at last the icon stands alone. `longest` is the longest label of the strip, so that all tabs
// drop their icons together.
TabLook tabLook(const QFontMetrics& metrics, const QString& text, const QString& longest,
                int width) {
    // Three gaps come off: one at each side and one between icon and label. A tab of 100 px leaves
    // 100 - 12 - 14 - 6 = 68 px for the label beside the icon.
    const int withIcon = width - 2 * kIconGap - kIconSize - kIconGap;
    const int widest = metrics.horizontalAdvance(longest);
    if (widest <= withIcon)
        return {true, text};
    // At 100 px a bare label may take 88 px, so a longest label of 80 px does not fit beside the
    // icon but does fit without it, and all tabs go without.
    if (widest <= width - 2 * kIconGap)
        return {false, text};
    // Here the longest label does not fit even on its own, so the tabs decide one by one: a short
    // label still keeps both its icon and its full text.
    if (metrics.horizontalAdvance(text) <= withIcon)
        return {true, text};
    // The limit of 24 px is reached at a tab width of 56 px; anything narrower falls through to
    // the icon alone.
    if (withIcon >= kLeastLabelWidth)
        return {true, metrics.elidedText(text, Qt::ElideRight, withIcon)};
    return {true, QString()};
}

} // namespace

// One tab: painted by hand for the shadow of the shown tab and for equal widths that ignore the
// labels' lengths.
class InspectorTabButton : public QAbstractButton {
public:
    // m_icon is a view, not a copy, so the text behind what tabIcon returns must live as long as
    // the button.
    InspectorTabButton(model::DeviceType type, inspector::TabKey key, QWidget* parent)
        : QAbstractButton(parent), m_icon(inspector::tabIcon(type, key)) {
        setText(QString::fromUtf8(inspector::tabLabel(key).data(),
                                  static_cast<qsizetype>(inspector::tabLabel(key).size())));
        setAccessibleName(text());
        // Until setLongestLabel is called the button measures against its own label.
        m_longest = text();
        setCheckable(true);
        // The strip sets the checked states itself, in its click handler and at the end of
        // setTabs.
        setAutoExclusive(false);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setFixedHeight(kButtonHeight);
        // With a width policy of Ignored and equal stretch in the row, the size hint does not
        // favour any tab, which is what makes the widths equal.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        QFont font = this->font();
        font.setPixelSize(12);
        font.setWeight(QFont::DemiBold);
        setFont(font);
    }

    QSize sizeHint() const override { return {kIconSize + 2 * kIconGap, kButtonHeight}; }

    // Tabs drop their icons together when the longest label needs the room.
    void setLongestLabel(const QString& label) {
        m_longest = label;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half pixels keep the edges crisp under antialiasing, and the extra pixel at the
        // bottom leaves room for the shadow.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -1.5);
        if (isChecked()) {
            // Painted back to front: a faint copy shifted down by 1 px, a fainter one slightly
            // larger than the box, then the white tab that covers all but their rims.
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette::withAlpha(palette::kSlate900, 18));
            painter.drawRoundedRect(box.translated(0, 1), kButtonRadius, kButtonRadius);
            painter.setBrush(palette::withAlpha(palette::kSlate900, 10));
            painter.drawRoundedRect(box.adjusted(-0.5, -0.5, 0.5, 1.5), kButtonRadius + 0.5,
                                    kButtonRadius + 0.5);
            painter.setBrush(palette::kWhite);
            painter.drawRoundedRect(box, kButtonRadius, kButtonRadius);
        } else if (underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette::withAlpha(palette::kWhite, 120));
            painter.drawRoundedRect(box, kButtonRadius, kButtonRadius);
        }
        const QColor ink = isChecked() ? palette::kSlate900 : palette::kSlate500;
        const auto look = tabLook(fontMetrics(), text(), m_longest, width());
        // Measured from the label after shortening, so an elided text is centred by the width it
        // really takes.
        const int labelWidth =
            look.label.isEmpty() ? 0 : fontMetrics().horizontalAdvance(look.label);
        const int iconPart = look.icon ? kIconSize + (look.label.isEmpty() ? 0 : kIconGap) : 0;
        // Icon, gap and label are centred as one block. In a 100 px tab a label of 50 px makes 14
        // + 6 + 50 = 70, so the block starts at 15.
        const int left = (width() - iconPart - labelWidth) / 2;
        const int middle = (height() - 1) / 2;
        if (look.icon)
            paintLineIcon(painter, m_icon,
                          QRectF(left, middle - kIconSize / 2.0, kIconSize, kIconSize), ink);
        if (!look.label.isEmpty()) {
            painter.setPen(ink);
            painter.setFont(font());
            painter.drawText(QRect(left + iconPart, 0, labelWidth + 1, height() - 1),
                             Qt::AlignVCenter | Qt::AlignLeft, look.label);
        }
    }

    // The hover fill depends on underMouse(), so the tab has to repaint when the pointer enters or
    // leaves.
    void enterEvent(QEnterEvent* event) override {
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        update();
        QAbstractButton::leaveEvent(event);
    }

private:
    std::string_view m_icon;
    QString m_longest;
};

InspectorTabStrip::InspectorTabStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("inspectorTabs"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(kInset, kInset, kInset, kInset);
    m_row->setSpacing(2);
}

void InspectorTabStrip::setTabs(model::DeviceType type, const std::vector<inspector::TabKey>& tabs,
                                inspector::TabKey shown) {
    // Keeping the buttons when the list is the same matters because setTabs may be called often,
    // also from within a button's own click.
    if (tabs != m_tabs) {
        // Deleting a button also removes it from the row layout, so only the vector needs
        // clearing.
        for (auto* button : m_buttons)
            delete button;
        m_buttons.clear();
        m_tabs = tabs;
        for (const auto key : m_tabs) {
            auto* button = new InspectorTabButton(type, key, this);
            button->setToolTip(button->text());
            // The key is captured rather than an index. The button has already toggled itself by
            // the time this runs, so all checked states are set again before the signal goes out.
            connect(button, &QAbstractButton::clicked, this, [this, key] {
                // A click on the shown tab keeps it shown.
                for (std::size_t i = 0; i < m_tabs.size(); ++i)
                    m_buttons[i]->setChecked(m_tabs[i] == key);
                emit tabChosen(key);
            });
            m_row->addWidget(button, 1);
            m_buttons.push_back(button);
        }
        QString longest;
        for (auto* button : m_buttons) {
            // Widths are compared in pixels in the button's own font, not by number of characters;
            // on a tie the first label stays.
            const auto& metrics = button->fontMetrics();
            if (metrics.horizontalAdvance(button->text()) > metrics.horizontalAdvance(longest))
                longest = button->text();
        }
        for (auto* button : m_buttons)
            button->setLongestLabel(longest);
    }
    // Runs for an unchanged list too, since the shown tab may differ. setChecked does not emit
    // clicked, so this cannot set off tabChosen again.
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        m_buttons[i]->setChecked(m_tabs[i] == shown);
}

QWidget* InspectorTabStrip::buttonFor(inspector::TabKey key) const {
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i] == key)
            return m_buttons[i];
    }
    return nullptr;
}

void InspectorTabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kSlate100);
    painter.drawRoundedRect(QRectF(rect()), kStripRadius, kStripRadius);
}

} // namespace zyp::app
