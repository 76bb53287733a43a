#include "inspector/inspector_tab_strip.h"

#include "icons/line_icons.h"
#include "style/palette.h"

#include <QAbstractButton>
#include <QPainter>
#include <algorithm>

namespace zyp::app {

namespace {

constexpr int kInset = 4;
constexpr int kGap = 2;
constexpr int kButtonHeight = 30;
constexpr int kIconSize = 14;
constexpr int kIconGap = 6;
constexpr int kPadding = 6;
constexpr qreal kStripRadius = 10;
constexpr qreal kButtonRadius = 7;

} // namespace

// One tab: painted by hand for the shadow of the shown tab and for equal widths that ignore the
// labels' lengths.
class InspectorTabButton : public QAbstractButton {
public:
    InspectorTabButton(model::DeviceType type, inspector::TabKey key, QWidget* parent)
        : QAbstractButton(parent), m_icon(inspector::tabIcon(type, key)) {
        setText(QString::fromUtf8(inspector::tabLabel(key).data(),
                                  static_cast<qsizetype>(inspector::tabLabel(key).size())));
        setAccessibleName(text());
        setCheckable(true);
        setAutoExclusive(false);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setFixedHeight(kButtonHeight);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        QFont font = this->font();
        font.setPixelSize(12);
        font.setWeight(QFont::DemiBold);
        setFont(font);
    }

    // Icon and the whole label.
    QSize sizeHint() const override {
        return {kPadding + kIconSize + kIconGap + fontMetrics().horizontalAdvance(text()) +
                    kPadding,
                kButtonHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -1.5);
        if (isChecked()) {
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
        const int labelWidth = fontMetrics().horizontalAdvance(text());
        const int iconPart = kIconSize + kIconGap;
        const int left = std::max(kPadding, (width() - iconPart - labelWidth) / 2);
        const int middle = (height() - 1) / 2;
        paintLineIcon(painter, m_icon, QRectF(left, middle - kIconSize / 2.0, kIconSize, kIconSize),
                      ink);
        painter.setPen(ink);
        painter.setFont(font());
        painter.drawText(QRect(left + iconPart, 0, labelWidth + 1, height() - 1),
                         Qt::AlignVCenter | Qt::AlignLeft, text());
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
};

InspectorTabStrip::InspectorTabStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("inspectorTabs"));
    // Not Fixed: a fixed height would be the height of one row, cutting off the rows a narrow
    // window wraps into; the layouts ask heightForWidth instead.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void InspectorTabStrip::setTabs(model::DeviceType type, const std::vector<inspector::TabKey>& tabs,
                                inspector::TabKey shown) {
    if (tabs != m_tabs) {
        for (auto* button : m_buttons)
            delete button;
        m_buttons.clear();
        m_tabs = tabs;
        for (const auto key : m_tabs) {
            auto* button = new InspectorTabButton(type, key, this);
            button->setToolTip(button->text());
            connect(button, &QAbstractButton::clicked, this, [this, key] {
                // A click on the shown tab keeps it shown.
                for (std::size_t i = 0; i < m_tabs.size(); ++i)
                    m_buttons[i]->setChecked(m_tabs[i] == key);
                emit tabChosen(key);
            });
            button->show();
            m_buttons.push_back(button);
        }
        updateGeometry();
        placeButtons();
    }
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

int InspectorTabStrip::columnsAt(int width) const {
    const int count = static_cast<int>(m_buttons.size());
    if (count == 0)
        return 1;
    int widest = 0;
    for (const auto* button : m_buttons)
        widest = std::max(widest, button->sizeHint().width());
    const int room = width - 2 * kInset + kGap;
    const int fit = std::clamp(room / (widest + kGap), 1, count);
    // As few rows as hold the tabs, filled evenly: 7 tabs that fit 5 a row make rows of 4 and 3.
    const int rows = (count + fit - 1) / fit;
    return (count + rows - 1) / rows;
}

int InspectorTabStrip::rowsAt(int width) const {
    const int count = static_cast<int>(m_buttons.size());
    const int columns = columnsAt(width);
    return std::max(1, (count + columns - 1) / columns);
}

int InspectorTabStrip::heightForWidth(int width) const {
    const int rows = rowsAt(width);
    return 2 * kInset + rows * kButtonHeight + (rows - 1) * kGap;
}

QSize InspectorTabStrip::sizeHint() const {
    int width = 2 * kInset;
    for (const auto* button : m_buttons)
        width += button->sizeHint().width() + kGap;
    return {width, heightForWidth(width)};
}

QSize InspectorTabStrip::minimumSizeHint() const {
    return {0, 2 * kInset + kButtonHeight};
}

void InspectorTabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtons();
}

void InspectorTabStrip::placeButtons() {
    const int count = static_cast<int>(m_buttons.size());
    if (count == 0)
        return;
    const int columns = columnsAt(width());
    const int inner = width() - 2 * kInset;
    for (int first = 0, row = 0; first < count; first += columns, ++row) {
        // Each row shares the width equally, the last one too.
        const int inRow = std::min(columns, count - first);
        const int y = kInset + row * (kButtonHeight + kGap);
        for (int i = 0; i < inRow; ++i) {
            const int left = kInset + (inner + kGap) * i / inRow;
            const int right = kInset + (inner + kGap) * (i + 1) / inRow - kGap;
            m_buttons[static_cast<std::size_t>(first + i)]->setGeometry(left, y, right - left,
                                                                        kButtonHeight);
        }
    }
}

void InspectorTabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kSlate100);
    painter.drawRoundedRect(QRectF(rect()), kStripRadius, kStripRadius);
}

} // namespace zyp::app
