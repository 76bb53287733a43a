#include "shell/tab_bar.h"

#include "editor/project_files.h"
#include "editor/workspace.h"
#include "icons/line_icons.h"
#include "model/shown_text.h"
#include "style/palette.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <functional>

namespace zyp::app {

namespace {

constexpr int kSidePadding = 8;
constexpr int kTabGap = 4;
constexpr int kTabHeight = 26;
constexpr int kTabPadLeft = 12;
constexpr int kTabPadRight = 8;
constexpr qreal kTabRadius = 6;
constexpr int kCloseGap = 6;
constexpr int kCloseSize = 16;
constexpr int kCloseIconSize = 11;
constexpr int kNewTabSize = 24;
constexpr int kNewTabIconSize = 14;
constexpr int kEditWidth = 90;
// One notch of a usual wheel is 120 units of angleDelta().
constexpr int kWheelPixelsPerNotch = 40;

const QColor kBarBackground = palette::kSlate50;
const QColor kBarBorder = palette::kSlate200;
const QColor kTabText = palette::kSlate500;
const QColor kActiveTabText = palette::kSlate900;
const QColor kDirtyMark = palette::kAmber500;
const QColor kCloseIcon = palette::kSlate400;
const QColor kNewTabIcon = palette::kSlate500;

// Set by TabItem and read by both TabItem, for its white face, and TabRow, for the shadow beneath
// it.
const char kActiveProperty[] = "active";

const char* const kRoundButtonStyle = R"(
QToolButton { border: none; border-radius: %1px; background: transparent; padding: 0px; }
QToolButton:hover { background: %2; }
)";

const char* const kEditStyle = R"(
QLineEdit { border: none; border-bottom: 1px solid %1; border-radius: 0px;
            background: transparent; padding: 0px; margin: 0px; color: %2; }
)";

QFont tabFont(QFont font, QFont::Weight weight) {
    font.setPixelSize(12);
    font.setWeight(weight);
    return font;
}

// QLabel draws its text in the WindowText colour. The local variable hides the palette namespace
// inside this function.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QToolButton* iconButton(std::string_view icon, const QColor& tint, int side, int iconSide,
                        int radius, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(lineIcon(icon, tint));
    button->setIconSize(QSize(iconSide, iconSide));
    button->setFixedSize(side, side);
    button->setAutoRaise(true);
    button->setToolTip(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    // arg() fills the lowest marker first, so the radius takes %1 and %2 is left for the hover
    // colour.
    button->setStyleSheet(
        palette::sheet(QString::fromLatin1(kRoundButtonStyle).arg(radius), palette::kSlate200));
    return button;
}

// Vertical wheel turns move the strip sideways: the bar has no room to scroll up and down.
class SidewaysScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void wheelEvent(QWheelEvent* event) override {
        QScrollBar* bar = horizontalScrollBar();
        // With no overflow there is nothing to scroll, and the ignored event goes on to the
        // parent.
        if (bar->maximum() <= bar->minimum()) {
            event->ignore();
            return;
        }
        // The axis with the larger movement counts, so a sideways gesture on a touchpad works as
        // well as a wheel.
        const auto along = [](QPoint delta) {
            return std::abs(delta.y()) > std::abs(delta.x()) ? delta.y() : delta.x();
        };
        // Devices that report pixels are followed exactly. Otherwise a notch of 120 gives 120 * 40
        // / 120 = 40 pixels; turning up is positive and lowers the scroll value, moving back
        // towards the first tab. The scroll bar keeps the value within its range.
        const int delta = event->pixelDelta().isNull()
                              ? along(event->angleDelta()) * kWheelPixelsPerNotch / 120
                              : along(event->pixelDelta());
        bar->setValue(bar->value() - delta);
        event->accept();
    }
};

} // namespace

const QString kRenameHint = QStringLiteral("Dubbelklik om te hernoemen");

// One tab: its name (or the rename field), the unsaved mark and, with two tabs or more, the
// close button. It reports clicks through the callbacks; the bar decides what they mean.
class TabItem final : public QWidget {
public:
    // Each is called without a check, so all three must be set.
    struct Actions {
        std::function<void(const QString&)> activate;
        std::function<void(const QString&)> startRename;
        std::function<void(const QString&)> close;
    };

    TabItem(const QString& id, Actions actions, QWidget* parent)
        : QWidget(parent), m_id(id), m_actions(std::move(actions)) {
        setObjectName(QStringLiteral("tabItem"));
        setProperty("tabId", id);
        setToolTip(kRenameHint);
        setFixedHeight(kTabHeight);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A click on a tab takes the focus, so a running rename ends as when clicking elsewhere.
        setFocusPolicy(Qt::ClickFocus);

        m_name = new QLabel(this);
        m_name->setObjectName(QStringLiteral("tabName"));
        m_name->setTextFormat(Qt::PlainText);
        m_name->setFont(tabFont(font(), QFont::DemiBold));

        m_dirty = new QLabel(QStringLiteral("•"), this);
        m_dirty->setObjectName(QStringLiteral("tabDirtyMark"));
        m_dirty->setFont(tabFont(font(), QFont::ExtraBold));
        m_dirty->setToolTip(QString::fromUtf8(editor::kDirtyMarkTooltip.data(),
                                              qsizetype(editor::kDirtyMarkTooltip.size())));
        setTextColour(m_dirty, kDirtyMark);
        // The name is followed by a space, then the mark.
        m_dirty->setContentsMargins(
            QFontMetrics(m_name->font()).horizontalAdvance(QLatin1Char(' ')), 0, 0, 0);

        m_close = iconButton("x", kCloseIcon, kCloseSize, kCloseIconSize, 4,
                             QStringLiteral("Tabblad sluiten"), this);
        m_close->setObjectName(QStringLiteral("tabCloseButton"));
        connect(m_close, &QToolButton::clicked, this, [this] { m_actions.close(m_id); });

        m_layout = new QHBoxLayout(this);
        m_layout->setContentsMargins(kTabPadLeft, 0, kTabPadRight, 0);
        m_layout->setSpacing(0);
        m_layout->addWidget(m_name);
        m_layout->addWidget(m_dirty);
        m_closeGap = new QSpacerItem(kCloseGap, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_layout->addSpacerItem(m_closeGap);
        m_layout->addWidget(m_close);
    }

    const QString& id() const { return m_id; }
    QString name() const { return m_name->text(); }

    void showEntry(const TabBarEntry& entry, bool closable) {
        m_name->setText(entry.name);
        setAccessibleName(entry.name);
        setToolTip(entry.path.isEmpty() ? kRenameHint
                                        : entry.path + QLatin1Char('\n') + kRenameHint);
        setTextColour(m_name, entry.active ? kActiveTabText : kTabText);
        m_dirty->setVisible(entry.dirty);
        m_close->setVisible(closable);
        m_closeGap->changeSize(closable ? kCloseGap : 0, 0, QSizePolicy::Fixed,
                               QSizePolicy::Minimum);
        m_layout->invalidate();
        if (property(kActiveProperty).toBool() != entry.active) {
            setProperty(kActiveProperty, entry.active);
            update();
            if (parentWidget() != nullptr)
                parentWidget()->update(); // the shadow lies under the tab
        }
    }

    // Puts the rename field in place of the name; null shows the name again.
    void setEditor(QLineEdit* editor) {
        // The field is shown explicitly because a child added to a visible parent stays hidden.
        // Passing null only brings the name back; hiding and deleting the field is left to
        // TabBar::showEditor().
        if (editor != nullptr) {
            editor->setParent(this);
            m_layout->insertWidget(0, editor);
            editor->show();
        }
        m_name->setVisible(editor == nullptr);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            // Clears a mark left by a double-click whose release never arrived. Accepting the
            // press makes sure that the release comes to this tab.
            m_afterDoubleClick = false;
            event->accept();
            return;
        }
        QWidget::mousePressEvent(event);
    }

    // Activation waits for the release, so dragging off the tab before letting go cancels the
    // click.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            QWidget::mouseReleaseEvent(event);
            return;
        }
        event->accept();
        // The release that ends a double-click belongs to the rename.
        if (!m_afterDoubleClick && rect().contains(event->position().toPoint()))
            m_actions.activate(m_id);
        // The callback can lead to setTabs() dropping this very tab; this line still works then
        // because dropped tabs go through deleteLater().
        m_afterDoubleClick = false;
    }

    // A double-click arrives as press, release, double-click, release. The first release activates
    // the tab, this event starts the rename, and the last release is skipped through the mark set
    // here.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            QWidget::mouseDoubleClickEvent(event);
            return;
        }
        event->accept();
        m_afterDoubleClick = true;
        m_actions.startRename(m_id);
    }

    // An inactive tab paints nothing, so the bar's background shows through.
    void paintEvent(QPaintEvent*) override {
        if (!property(kActiveProperty).toBool())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::kWhite);
        painter.drawRoundedRect(QRectF(rect()), kTabRadius, kTabRadius);
    }

private:
    QString m_id;
    Actions m_actions;
    QLabel* m_name = nullptr;
    QLabel* m_dirty = nullptr;
    QToolButton* m_close = nullptr;
    QSpacerItem* m_closeGap = nullptr;
    QHBoxLayout* m_layout = nullptr;
    bool m_afterDoubleClick = false;
};

// The scrolled strip. It draws the active tab's shadow, which reaches beyond the tab itself.
class TabRow final : public QWidget {
public:
    explicit TabRow(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    // A parent paints before its children, which puts the shadow under the tab. The new-tab button
    // lacks the active property and the layout is no widget, so both are skipped.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (QObject* child : children()) {
            auto* tab = qobject_cast<QWidget*>(child);
            if (tab == nullptr || tab->isHidden() || !tab->property(kActiveProperty).toBool())
                continue;
            const QRectF frame(tab->geometry());
            // Two layers: a faint one reaching 1 pixel past each side and 1.5 below, with its
            // radius enlarged to match, and a second one the size of the tab moved 1 pixel down.
            painter.setBrush(palette::withAlpha(palette::kSlate900, 10));
            painter.drawRoundedRect(frame.adjusted(-1, -0.5, 1, 1.5), kTabRadius + 1,
                                    kTabRadius + 1);
            painter.setBrush(palette::withAlpha(palette::kSlate900, 16));
            painter.drawRoundedRect(frame.translated(0, 1), kTabRadius, kTabRadius);
        }
    }
};

QList<TabBarEntry> tabBarEntries(const editor::Workspace& workspace,
                                 const editor::ProjectFiles& files) {
    QList<TabBarEntry> entries;
    entries.reserve(static_cast<qsizetype>(workspace.tabs().size()));
    for (const editor::Tab& tab : workspace.tabs()) {
        entries.append({QString::fromStdString(tab.id),
                        QString::fromStdString(model::shownText(tab.name)),
                        workspace.isDirty(tab.id), tab.id == workspace.activeTabId(),
                        QString::fromStdString(files.filePathOf(tab.id))});
    }
    return entries;
}

// No rename gives a null string, which matches no tab in showEditor() and so closes the field.
QString renamingTabId(const editor::Workspace& workspace) {
    const auto& renaming = workspace.renamingTab();
    return renaming ? QString::fromStdString(*renaming) : QString();
}

TabBar::TabBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabBar"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A click on the empty part of the bar ends a rename like any click outside the field.
    setFocusPolicy(Qt::ClickFocus);

    // Made without a parent, as setWidget() below hands it to the scroll area. Its layout has to
    // be in place before that call.
    m_row = new TabRow;
    auto* strip = new QHBoxLayout(m_row);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(kTabGap);
    m_newTab = iconButton("plus", kNewTabIcon, kNewTabSize, kNewTabIconSize, 6,
                          QStringLiteral("Nieuw tabblad"), m_row);
    m_newTab->setObjectName(QStringLiteral("newTabButton"));
    connect(m_newTab, &QToolButton::clicked, this, &TabBar::newTabRequested);
    strip->addWidget(m_newTab, 0, Qt::AlignVCenter);
    // Takes up the spare width, so the tabs and the button stay at the left.
    strip->addStretch();

    m_scroll = new SidewaysScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_row);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns this fill on; left on, it would cover the bar's own
    // background.
    m_row->setAutoFillBackground(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kSidePadding, 0, kSidePadding, 1); // above the bottom border
    layout->setSpacing(0);
    layout->addWidget(m_scroll);
}

// Reuses widgets by id. With A, B, C present and A, C, D given, A and C are updated, D is created
// and B remains in the previous list to be removed. Keeping the widgets matters because one may
// hold the rename field or be handling the click that led here.
void TabBar::setTabs(const QList<TabBarEntry>& tabs, const QString& renamingTabId) {
    // The last tab left gets no close button.
    const bool closable = tabs.size() >= 2;
    const qsizetype countBefore = m_items.size();
    QList<TabItem*> previous = m_items;
    m_items.clear();
    for (const TabBarEntry& entry : tabs) {
        TabItem* item = nullptr;
        for (qsizetype i = 0; i < previous.size(); ++i) {
            if (previous[i]->id() == entry.id) {
                item = previous.takeAt(i);
                break;
            }
        }
        if (item == nullptr)
            item = itemFor(entry);
        item->showEntry(entry, closable);
        m_items.append(item);
    }

    // The field must know it is over before its tab goes away, or losing the focus would commit.
    showEditor(renamingTabId);

    auto* strip = static_cast<QHBoxLayout*>(m_row->layout());
    for (TabItem* gone : previous) {
        strip->removeWidget(gone);
        gone->hide();
        gone->setParent(nullptr);
        gone->deleteLater(); // it may be inside its own close button's click
    }
    // Taking each tab out and putting it back at its own index sorts the strip and pushes the
    // new-tab button and the stretch behind the tabs. From A, B to B, A: B goes to 0, then A to 1.
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        strip->removeWidget(m_items[i]);
        strip->insertWidget(static_cast<int>(i), m_items[i], 0, Qt::AlignVCenter);
        m_items[i]->show();
    }
    m_row->update();

    QString activeId;
    for (const TabBarEntry& entry : tabs) {
        if (entry.active)
            activeId = entry.id;
    }
    // Scrolls only when the active tab or the number of tabs changed, so a new name or unsaved
    // mark leaves the user's scroll position alone.
    if (activeId != m_activeId || m_items.size() != countBefore) {
        m_activeId = activeId;
        revealActiveTab();
    }
}

// The new tab is only a child of the row here; setTabs() gives it its place in the strip. The
// callbacks turn its clicks into the bar's signals.
TabItem* TabBar::itemFor(const TabBarEntry& entry) {
    TabItem::Actions actions{
        [this](const QString& id) { emit tabActivated(id); },
        [this](const QString& id) { emit renameStarted(id); },
        [this](const QString& id) { emit closeRequested(id); },
    };
    return new TabItem(entry.id, std::move(actions), m_row);
}

// Makes the rename field match the given id: keeps it, closes it, moves it to another tab or opens
// it. It searches m_items, so setTabs() must have filled that list first; a renamed tab that is
// gone is then not found and its field closes.
void TabBar::showEditor(const QString& renamingTabId) {
    TabItem* target = nullptr;
    for (TabItem* item : m_items) {
        if (item->id() == renamingTabId)
            target = item;
    }
    if (target != nullptr && m_editor && m_editingId == renamingTabId)
        return; // the same edit goes on with what has been typed so far

    // Set before the focus moves, along with clearing m_editor, since the FocusOut that follows
    // would otherwise be taken as a commit.
    m_editFinished = true;
    if (m_editor) {
        QLineEdit* old = m_editor;
        m_editor = nullptr;
        // Keep the focus in the bar rather than let it wander to the next widget in the window.
        if (old->hasFocus())
            setFocus(Qt::OtherFocusReason);
        old->hide();
        if (auto* owner = static_cast<TabItem*>(old->parentWidget()))
            owner->setEditor(nullptr);
        // Deleted later because this may run inside the field's own key or focus event, when
        // finishEdit() has emitted and the owner answers at once.
        old->deleteLater();
    }
    m_editingId.clear();
    if (target == nullptr)
        return;

    auto* editor = new QLineEdit(target->name(), target);
    editor->setObjectName(QStringLiteral("tabNameEdit"));
    editor->setFont(tabFont(font(), QFont::DemiBold));
    editor->setFixedWidth(kEditWidth);
    editor->setFrame(false);
    editor->setStyleSheet(
        palette::sheet(QString::fromLatin1(kEditStyle), palette::kSlate400, palette::kSlate900));
    editor->installEventFilter(this);
    target->setEditor(editor);
    m_editor = editor;
    m_editingId = renamingTabId;
    // The edit counts as running only from here, with the field, its id and the filter in place
    // before it gets the focus.
    m_editFinished = false;
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
    revealActiveTab();
}

// Reports an edit once. After Escape the field still loses the focus as it closes, and the mark
// keeps that from committing the discarded name. The field itself stays until setTabs() names
// another tab or none.
void TabBar::finishEdit(bool commit) {
    if (!m_editor || m_editFinished)
        return;
    m_editFinished = true;
    if (commit)
        emit renameCommitted(m_editingId, m_editor->text());
    else
        emit renameCancelled();
}

bool TabBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor.data())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (!enter && key != Qt::Key_Escape)
            break;
        // Claimed before the window's shortcuts see them: here they end the rename.
        event->accept();
        // Both events are claimed but only the press ends the edit, Enter with a commit and Escape
        // without.
        if (event->type() == QEvent::KeyPress)
            finishEdit(enter);
        return true;
    }
    // Any other loss of focus commits, switching to another window included. The event is passed
    // on, as the field needs it too.
    case QEvent::FocusOut:
        // The field's own context menu takes the focus for a moment; that is not leaving it.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            finishEdit(true);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The tab being renamed goes before the active one. Ids are read when the timer fires, so the
// latest state counts, and with the bar as context the call is dropped if the bar is gone.
void TabBar::revealActiveTab() {
    // After the strip has been laid out, so the scroll range is known.
    QTimer::singleShot(0, this, [this] {
        for (TabItem* item : m_items) {
            if (item->id() == (m_editingId.isEmpty() ? m_activeId : m_editingId))
                m_scroll->ensureWidgetVisible(item, kSidePadding, 0);
        }
    });
}

void TabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBarBackground);
    // The bottom pixel row, kept free by the layout's bottom margin of 1.
    painter.fillRect(QRect(0, height() - 1, width(), 1), kBarBorder);
}

} // namespace zyp::app
