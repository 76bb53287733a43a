#include "toolbox/toolbox_panel.h"

#include "editor/derive.h"
#include "editor/toolbox_drop.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "model/device_kinds.h"
#include "model/placement.h"
#include "scene/status_look.h"
#include "style/palette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <string>

namespace zyp::app {

namespace {

constexpr int kPadding = 16;
constexpr int kPartGap = 10;
constexpr int kHeaderToItems = 6;
constexpr int kRowGap = 8;
constexpr int kChevronSize = 14;
constexpr int kHeaderPadY = 2;
// The chevron and the gap after it: the note of an empty category lines up with the label.
constexpr int kHeaderTextIndent = 20;
constexpr int kRowBorder = 1;
// A label starts at 1 border + 12 padding + 34 tile + 10 gap = 57 pixels and ends 13 before the
// right edge. The panel leaves a row 230 - 1 - 2 * 16 = 197 pixels without a scroll bar, so a
// label has 127 before it is elided.
constexpr int kRowPadX = 12;
constexpr int kRowPadY = 10;
constexpr qreal kRowRadius = 10;
constexpr int kTileSize = 34;
constexpr qreal kTileRadius = 8;
constexpr int kTileBorder = 2;
constexpr int kItemIconSize = 20;
constexpr int kTileGap = 10;
constexpr int kDividerMargin = 8;
constexpr int kStatusIconSize = 16;
constexpr int kLegendDot = 10;

const QColor kBorder = palette::kSlate200;
const QColor kRowBackground = palette::kSlate50;
const QColor kHeaderColour = palette::kSlate700;
const QColor kItemText = palette::kSlate800;
const QColor kNoteColour = palette::kSlate400;
const QColor kLegendText = palette::kSlate500;
const QColor kFocusRing = palette::kBlue300;

// A slim bar, so that a scrolling panel keeps room for the longest item label.
const char* const kScrollBarStyle = R"(
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px 2px 2px 0px; }
QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)";

QColor colourOf(std::string_view hex) {
    return QColor(qtText(hex));
}

// Works on a copy, so the family and the other traits of the given font stay. The size is in
// pixels, not points, to keep the text in proportion to the pixel sizes above.
QFont pixelFont(QFont font, int pixels, QFont::Weight weight, bool italic = false) {
    font.setPixelSize(pixels);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

// QLabel draws plain text in the WindowText role. Changing that one role in a copy of the widget's
// palette leaves its other colours as they were.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A 2-pixel pen is centred on its path, so a path moved in by 1 on each side covers exactly the
// outer 2 pixels of the frame. Drawn on the frame itself, half of the ring would be clipped at the
// widget's edge.
void drawFocusRing(QPainter& painter, const QRectF& frame, qreal radius) {
    painter.setPen(QPen(kFocusRing, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), radius, radius);
}

// A category's title; checked while the category is open.
class CategoryHeader final : public QAbstractButton {
public:
    CategoryHeader(const QString& label, QWidget* parent) : QAbstractButton(parent) {
        setText(label);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        // Focus by Tab alone: a mouse press folds the category without leaving the focus ring on
        // the header.
        setFocusPolicy(Qt::TabFocus);
        QFont font = pixelFont(this->font(), 12, QFont::Bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
        setFont(font);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // A long label wraps rather than being cut off, as the panel has a fixed width.
    bool hasHeightForWidth() const override { return true; }
    // The layout asks this for the width it can give. Two wrapped lines that measure 30 pixels
    // give max(14, 30) + 2 * 2 = 34; a line lower than the chevron still leaves the chevron its
    // 14.
    int heightForWidth(int width) const override {
        return std::max(kChevronSize, textBounds(width).height()) + 2 * kHeaderPadY;
    }
    QSize sizeHint() const override {
        // Measures the capitals because paintEvent draws those, and they can be wider than the
        // label as written.
        const int width = kHeaderTextIndent + fontMetrics().horizontalAdvance(text().toUpper());
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return {kHeaderTextIndent, heightForWidth(0)}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The chevron stays beside the first line.
        const qreal firstLine = std::max(kChevronSize, fontMetrics().height());
        // With a font 18 pixels high the chevron starts at 2 + (18 - 14) / 2 = 4, level with the
        // middle of the first line however many lines follow.
        const QRectF chevron(0, kHeaderPadY + (firstLine - kChevronSize) / 2.0, kChevronSize,
                             kChevronSize);
        paintLineIcon(painter, isChecked() ? "chevron-down" : "chevron-right", chevron,
                      kHeaderColour);
        painter.setPen(kHeaderColour);
        painter.setFont(font());
        const QRect textArea = rect().adjusted(kHeaderTextIndent, 0, 0, 0);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                         text().toUpper());
        if (hasFocus())
            drawFocusRing(painter, QRectF(rect()), 4);
    }

private:
    // Wraps with the same flag, capitals and indent as paintEvent; if the two differed, the height
    // asked for would not fit the text drawn. The width is kept at 1 or more, as minimumSizeHint
    // asks with 0.
    QRect textBounds(int width) const {
        const int textWidth = std::max(1, width - kHeaderTextIndent);
        return fontMetrics().boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX),
                                          Qt::AlignLeft | Qt::TextWordWrap, text().toUpper());
    }
};

// One device item: a click places it, a drag carries it to the canvas. Space also places it, so
// the toolbox works from the keyboard.
class ItemRow final : public QAbstractButton {
public:
    using DragStart = std::function<void(ItemRow& row, const QPoint& hotSpot)>;

    ItemRow(const model::ToolboxItem& item, DragStart onDrag, QWidget* parent)
        : QAbstractButton(parent), m_key(qtText(item.itemKey)),
          m_colour(colourOf(model::kindOf(item.type).color)), m_icon(model::kindOf(item.type).icon),
          m_onDrag(std::move(onDrag)) {
        setText(qtText(item.label));
        setToolTip(qtText(editor::kToolboxItemTooltip));
        setCursor(Qt::OpenHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setFont(pixelFont(font(), 13, QFont::Medium));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setProperty("itemKey", m_key);
        setObjectName(QStringLiteral("toolboxItem"));
    }

    const QString& itemKey() const { return m_key; }

    // The height is that of the tile with its surroundings, 34 + 2 * (10 + 1) = 56, and does not
    // depend on the font.
    QSize sizeHint() const override {
        return {textLeft() + fontMetrics().horizontalAdvance(text()) + kRowPadX + kRowBorder,
                kTileSize + 2 * (kRowPadY + kRowBorder)};
    }
    // Leaves the label's width out, which allows a row to become narrower than its text: 57 + 12 +
    // 1 = 70 pixels at the least. paintEvent then elides the label.
    QSize minimumSizeHint() const override {
        return {textLeft() + kRowPadX + kRowBorder, sizeHint().height()};
    }

protected:
    // The place is kept for two uses: the distance test in mouseMoveEvent and the hot spot of the
    // drag picture. The base class must still see the press, as it sets isDown() and later makes
    // the click.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            m_pressPos = event->position().toPoint();
        QAbstractButton::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        // The distance is the sum of both axes: 6 right and 5 down counts as 11. Shorter moves go
        // to the base class, so a slightly unsteady click remains a click.
        const bool farEnough = (event->position().toPoint() - m_pressPos).manhattanLength() >=
                               QApplication::startDragDistance();
        if ((event->buttons() & Qt::LeftButton) && isDown() && farEnough) {
            // Released from the press first, so the end of the drag is never taken for a click.
            setDown(false);
            // Runs the whole drag before it returns. Widgets may be gone by then, so the handler
            // leaves at once and touches no member afterwards.
            m_onDrag(*this, m_pressPos);
            return;
        }
        QAbstractButton::mouseMoveEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards puts the 1-pixel border exactly on the outermost pixels; on whole
        // coordinates it would be smeared over two.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(kBorder, kRowBorder));
        painter.setBrush(kRowBackground);
        painter.drawRoundedRect(frame, kRowRadius, kRowRadius);
        if (hasFocus())
            drawFocusRing(painter, QRectF(rect()), kRowRadius);

        const QRectF tile(kRowBorder + kRowPadX, (height() - kTileSize) / 2.0, kTileSize,
                          kTileSize);
        // The border is drawn centred on its path, so the path goes in by half its width, 1 pixel,
        // and the radius drops from 8 to 7. The outer edge then keeps the full 34 pixels and the
        // radius of 8.
        const qreal half = kTileBorder / 2.0;
        painter.setPen(QPen(m_colour, kTileBorder));
        painter.setBrush(palette::kWhite);
        painter.drawRoundedRect(tile.adjusted(half, half, -half, -half), kTileRadius - half,
                                kTileRadius - half);
        QRectF icon(0, 0, kItemIconSize, kItemIconSize);
        icon.moveCenter(tile.center());
        paintLineIcon(painter, m_icon, icon, m_colour);

        const QRect textArea = rect().adjusted(textLeft(), 0, -(kRowPadX + kRowBorder), 0);
        painter.setPen(kItemText);
        painter.setFont(font());
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));
    }

private:
    static int textLeft() { return kRowBorder + kRowPadX + kTileSize + kTileGap; }

    QString m_key;
    QColor m_colour;
    // Only a view: the catalogue's text has to outlive the row.
    std::string_view m_icon;
    DragStart m_onDrag;
    QPoint m_pressPos;
};

// A 1-pixel line with 8 free pixels on either side: the widget is 2 * 8 + 1 = 17 high and the line
// lies at y = 8.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget* parent = nullptr) : QWidget(parent) {
        setFixedHeight(2 * kDividerMargin + 1);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(0, kDividerMargin, width(), 1), kBorder);
    }
};

// A dot on the middle of its widget, which is as high as the first line of the text beside it.
class LegendDot final : public QWidget {
public:
    LegendDot(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour) {
        setObjectName(QStringLiteral("toolboxLegendDot"));
        // Only the width is fixed here; markedLine sets the height, which depends on the text
        // beside the dot.
        setFixedWidth(kLegendDot);
        setProperty("colour", colour);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        QRectF dot(0, 0, kLegendDot, kLegendDot);
        dot.moveCenter(QRectF(rect()).center());
        painter.drawEllipse(dot);
    }

private:
    QColor m_colour;
};

// A mark (icon or dot) with a text that may wrap. The mark is as high as the text's first line
// and centres on it; the row holds no stretch (which would let it take the panel's spare height)
// and the text keeps to the top, so the two stay side by side at any panel height.
QWidget* markedLine(QWidget* mark, int markSize, QLabel* text, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mark->setFixedHeight(std::max(markSize, text->fontMetrics().height()));
    // Adding to the layout makes the line the parent of mark and text, which is why callers can
    // pass both without one.
    row->addWidget(mark, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return line;
}

QWidget* legendEntry(std::string_view colour, std::string_view label, QWidget* parent) {
    auto* text = new QLabel(qtText(label));
    text->setObjectName(QStringLiteral("toolboxLegendEntry"));
    text->setFont(pixelFont(text->font(), 11, QFont::Normal));
    setTextColour(text, kLegendText);
    return markedLine(new LegendDot(colourOf(colour), nullptr), kLegendDot, text, parent);
}

} // namespace

ToolboxSummary toolboxSummary(const editor::Derived& derived) {
    return {derived.status.activeRoutes.size(), derived.outOfBandInUse};
}

// The caller owns the result until it hands it on, as startDrag does to the drag.
std::unique_ptr<QMimeData> toolboxMimeData(const QString& itemKey) {
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(editor::toolboxDragData(itemKey.toStdString())));
    return data;
}

ToolboxPanel::ToolboxPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("toolboxPanel"));
    setFixedWidth(kWidth);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, palette::kWhite);
    colours.setColor(QPalette::Base, palette::kWhite);
    setPalette(colours);

    // Gets its layout and rows before setWidget, as QScrollArea requires the layout to be there by
    // then. Widgets made without a parent are adopted by the layout or scroller that receives
    // them.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPartGap);
    for (std::size_t i = 0; i < model::toolboxCategories().size(); ++i)
        column->addWidget(buildCategory(static_cast<int>(i)));
    column->addWidget(new Divider(content));
    column->addWidget(buildStatus());
    column->addWidget(new Divider(content));
    column->addWidget(buildLegend());
    // Takes the spare height of a tall window, so the parts above stay together at the top.
    column->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content follows the width of the viewport, so long texts wrap there; with the horizontal
    // bar off, anything wider would be out of reach.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // The panel paints its own white. The scroller and its content stay see-through: under the
    // window's style sheet they would fill with the application's grey window colour.
    scroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which turns this property on for the widget it is given.
    content->setAutoFillBackground(false);
    scroll->verticalScrollBar()->setStyleSheet(
        palette::sheet(QString::fromLatin1(kScrollBarStyle), palette::kSlate300));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 1, 0); // the right border stays visible beside the scroller
    outer->addWidget(scroll);

    // Called directly, because setNetworkSummary returns early for a summary equal to the default
    // one and would leave the status line blank.
    showSummary();
}

// Makes one section, a header above a body of rows, and registers both under the category's key
// for setCategoryOpen. The index must be within toolboxCategories().
QWidget* ToolboxPanel::buildCategory(int index) {
    const model::ToolboxCategory& category = model::toolboxCategories()[index];
    const QString key = qtText(category.key);

    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kHeaderToItems);
    auto* header = new CategoryHeader(qtText(category.label), section);
    header->setObjectName(QStringLiteral("toolboxCategory"));
    header->setProperty("categoryKey", key);
    layout->addWidget(header);

    auto* body = new QWidget(section);
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(kRowGap);
    if (category.items.empty()) {
        auto* note = new QLabel(qtText(editor::kEmptyCategoryNote), body);
        note->setObjectName(QStringLiteral("toolboxEmptyNote"));
        note->setFont(pixelFont(note->font(), 11, QFont::Normal, true));
        note->setContentsMargins(kHeaderTextIndent, 0, 0, 0);
        setTextColour(note, kNoteColour);
        rows->addWidget(note);
    }
    for (const model::ToolboxItem& item : category.items) {
        auto* row = new ItemRow(
            item,
            [this](ItemRow& r, const QPoint& hotSpot) { startDrag(&r, r.itemKey(), hotSpot); },
            body);
        // The click handler holds its own copy of the key, while the drag handler reads it from
        // the row it is given.
        connect(row, &QAbstractButton::clicked, this,
                [this, itemKey = row->itemKey()] { emit itemClicked(itemKey); });
        rows->addWidget(row);
    }
    layout->addWidget(body);

    m_categoryHeaders.insert(key, header);
    m_categoryBodies.insert(key, body);
    const bool open = category.startsUnfolded();
    if (open)
        m_open.insert(key);
    // The first state is set before toggled is connected, so building a section does not run
    // setCategoryOpen.
    header->setChecked(open);
    body->setVisible(open);
    connect(header, &QAbstractButton::toggled, this,
            [this, key](bool checked) { setCategoryOpen(key, checked); });
    return section;
}

QWidget* ToolboxPanel::buildStatus() {
    m_statusText = new QLabel;
    m_statusText->setObjectName(QStringLiteral("toolboxConnectionStatus"));
    m_statusText->setFont(pixelFont(m_statusText->font(), 13, QFont::DemiBold));
    m_statusIcon = new QLabel;
    m_statusIcon->setObjectName(QStringLiteral("toolboxConnectionIcon"));
    m_statusIcon->setFixedWidth(kStatusIconSize);
    m_statusIcon->setAlignment(Qt::AlignCenter);
    return markedLine(m_statusIcon, kStatusIconSize, m_statusText, nullptr);
}

QWidget* ToolboxPanel::buildLegend() {
    auto* legend = new QWidget;
    auto* rows = new QVBoxLayout(legend);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    for (const sim::Status status :
         {sim::Status::None, sim::Status::Warning, sim::Status::Active}) {
        const scene::StatusLook look = scene::statusLook(status);
        rows->addWidget(legendEntry(look.color, look.label, legend));
    }
    m_outOfBandEntry = legendEntry(scene::kOutOfBandColor, scene::kOutOfBandLabel, legend);
    rows->addWidget(m_outOfBandEntry);
    return legend;
}

void ToolboxPanel::setNetworkSummary(const ToolboxSummary& summary) {
    if (summary == m_summary)
        return;
    m_summary = summary;
    showSummary();
}

void ToolboxPanel::showSummary() {
    const std::size_t count = m_summary.activeConnections;
    const QColor colour = colourOf(editor::connectionStatusColour(count));
    m_statusText->setText(QString::fromStdString(editor::connectionStatusText(count)));
    setTextColour(m_statusText, colour);
    m_statusIcon->setPixmap(linePixmap("zap", kStatusIconSize, colour, devicePixelRatioF()));
    m_outOfBandEntry->setVisible(m_summary.outOfBandInUse);
}

bool ToolboxPanel::isCategoryOpen(const QString& categoryKey) const {
    return m_open.contains(categoryKey);
}

// A click arrives here through toggled with the header already changed; a call from code changes
// the header here. An unknown key returns before m_open is touched, so the set holds no key
// without widgets.
void ToolboxPanel::setCategoryOpen(const QString& categoryKey, bool open) {
    QAbstractButton* header = m_categoryHeaders.value(categoryKey);
    QWidget* body = m_categoryBodies.value(categoryKey);
    if (header == nullptr || body == nullptr)
        return;
    if (open)
        m_open.insert(categoryKey);
    else
        m_open.remove(categoryKey);
    // Without the blocker, setChecked would emit toggled on a call from code and enter this method
    // a second time.
    const QSignalBlocker quiet(header);
    header->setChecked(open);
    header->update();
    body->setVisible(open);
}

// Shows the row itself as the drag picture. The hot spot is in the row's coordinates, so the
// picture stays under the pointer at the point where it was pressed.
void ToolboxPanel::startDrag(QWidget* row, const QString& itemKey, const QPoint& hotSpot) {
    auto* drag = new QDrag(row); // Qt deletes it when the drag is over
    // The drag takes ownership of the data, hence release().
    drag->setMimeData(toolboxMimeData(itemKey).release());
    drag->setPixmap(row->grab());
    drag->setHotSpot(hotSpot);
    // exec runs its own event loop, in which the panel may be destroyed. The guarded pointer
    // becomes null in that case, and the last signal is not sent from a dead object.
    const QPointer<ToolboxPanel> alive(this);
    // Sent before exec, as exec returns after the drop: a receiver that needs the key during the
    // drop would get it too late.
    emit dragStarted(itemKey);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    if (alive)
        emit dragFinished();
}

void ToolboxPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette::kWhite);
    // The border takes the last column, x = 229 at the fixed width of 230, which the outer
    // layout's right margin of 1 keeps free.
    painter.fillRect(QRect(width() - 1, 0, 1, height()), kBorder);
}

} // namespace zyp::app
