#include "settings/settings_dialog.h"

#include "host/qt_text.h"
#include "host/workspace_controller.h"
#include "icons/line_icons.h"
#include "settings/settings_pages.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"
#include "widgets/dialog_parts.h"
#include "widgets/fields.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

using editor::SettingsCategory;

constexpr int kSidebarWidth = 200;
constexpr int kSidebarIconPx = 16;

const QColor kSelectedText = palette::kBlue700;
const QColor kPlainText = palette::kSlate600;

// Simulation leaves the switch and shares the final return with values outside the enumeration.
// Having no default label lets compilers warn when a new category is not handled.
const char* categoryIcon(SettingsCategory category) {
    switch (category) {
    case SettingsCategory::Ip:
        return "wifi";
    case SettingsCategory::Power:
        return "zap";
    case SettingsCategory::Switches:
        return "network";
    case SettingsCategory::Router:
        return "router";
    case SettingsCategory::Devices:
        return "server";
    case SettingsCategory::Simulation:
        break;
    }
    return "refresh-cw";
}

// The enumeration value doubles as the position in m_pages and m_buttons. That works only while
// settingsCategories() lists the categories in the order of the enumeration, starting at 0.
std::size_t indexOf(SettingsCategory category) {
    return static_cast<std::size_t>(category);
}

// Pairs each category with its page class; a new category needs a case here and in categoryIcon().
// As there, Simulation takes the return after the switch.
SettingsPage* makePage(SettingsCategory category, SettingsPage::Store store, QWidget* parent) {
    switch (category) {
    case SettingsCategory::Ip:
        return new IpSettingsPage(std::move(store), parent);
    case SettingsCategory::Power:
        return new PowerSettingsPage(std::move(store), parent);
    case SettingsCategory::Switches:
        return new SwitchSettingsPage(std::move(store), parent);
    case SettingsCategory::Router:
        return new RouterSettingsPage(std::move(store), parent);
    case SettingsCategory::Devices:
        return new DeviceSettingsPage(std::move(store), parent);
    case SettingsCategory::Simulation:
        break;
    }
    return new SimulationSettingsPage(std::move(store), parent);
}

QString sidebarSheet() {
    return palette::sheet(
        QStringLiteral("QPushButton { text-align: left; padding: 8px 10px; border: none;"
                       " border-radius: 8px; font-size: 13px; color: %1; background: transparent; }"
                       "QPushButton:hover { background: %2; }"
                       "QPushButton:checked { background: %3; color: %4; font-weight: 600; }"),
        kPlainText, palette::kSlate100, palette::kBlue50, kSelectedText);
}

} // namespace

// The toast callback holds a reference to the controller, as the dialog itself does, so the
// controller must outlive the dialog.
SettingsDialog::SettingsDialog(WorkspaceController& controller, editor::Scheduler& scheduler,
                               QWidget* parent)
    : QWidget(parent), m_controller(controller),
      m_toast(scheduler,
              [&controller](const std::string& message) { controller.postToast(message); }) {
    setObjectName(QStringLiteral("settingsDialog"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* sidebar = new QWidget(this);
    sidebar->setObjectName(QStringLiteral("settingsSidebar"));
    sidebar->setFixedWidth(kSidebarWidth);
    sidebar->setStyleSheet(sidebarSheet());
    auto* buttons = new QVBoxLayout(sidebar);
    buttons->setContentsMargins(0, 0, 12, 0);
    buttons->setSpacing(2);
    for (const auto& info : editor::settingsCategories()) {
        // "&" would mark a shortcut letter in a button's text.
        auto* button = new QPushButton(
            qtText(info.label).replace(QLatin1Char('&'), QStringLiteral("&&")), sidebar);
        button->setObjectName(QStringLiteral("settingsCategory_%1").arg(qtText(info.key)));
        // A click on a checkable button toggles it, so clicking the current category would uncheck
        // it. The clicked handler calls showCategory(), which sets the checked state of every
        // button again.
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setIconSize(QSize(kSidebarIconPx, kSidebarIconPx));
        // Copied by value for the handler, which runs after this loop has ended.
        const auto category = info.category;
        connect(button, &QPushButton::clicked, this, [this, category] { showCategory(category); });
        buttons->addWidget(button);
        m_buttons.push_back(button);
    }
    buttons->addStretch(1);
    row->addWidget(sidebar);

    row->addWidget(dividerLine(this, true));

    m_content = new QScrollArea(this);
    m_content->setObjectName(QStringLiteral("settingsContent"));
    m_content->setFrameShape(QFrame::NoFrame);
    m_content->setWidgetResizable(true);
    m_content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyThinScrollBars(m_content);
    // Created without a parent; setWidget() below hands it to the scroll area, which then owns it.
    auto* content = new QWidget;
    applyFieldLook(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 14, 8);
    column->setSpacing(0);
    m_title = styledLabel(QString(), 19, true, palette::kSlate900, content);
    m_description = styledLabel(QString(), 12, false, palette::kSlate500, content);
    auto* divider = dividerLine(content);
    column->addWidget(m_title);
    column->addSpacing(4);
    column->addWidget(m_description);
    column->addSpacing(14);
    column->addWidget(divider);
    column->addSpacing(16);
    // Goes through the same list as the sidebar loop, so a page and its button end up at the same
    // index.
    for (const auto& info : editor::settingsCategories()) {
        auto* page = makePage(
            info.category, [this](const model::Json& partial) { store(partial); }, content);
        page->setObjectName(QStringLiteral("settingsPage_%1").arg(qtText(info.key)));
        column->addWidget(page);
        m_pages.push_back(page);
    }
    column->addStretch(1);
    m_content->setWidget(content);
    // Must follow setWidget(), which turns on background filling for the widget it receives. Done
    // earlier, this would be undone and the content would paint its own background.
    content->setAutoFillBackground(false);
    m_content->viewport()->setAutoFillBackground(false);
    row->addWidget(m_content, 1);

    connect(&controller, &WorkspaceController::settingsChanged, this,
            &SettingsDialog::showSettings);
    // The signal reports later changes only, so the pages are filled once by hand before the first
    // category is shown.
    showSettings();
    showCategory(SettingsCategory::Ip);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::showCategory(SettingsCategory category) {
    // A category shown anew starts without the half-typed text it was left with.
    if (category != m_category)
        page(category)->startAfresh();
    m_category = category;
    const auto& info = editor::categoryInfo(category);
    m_title->setText(qtText(info.label));
    m_description->setText(qtText(info.description));
    // Walks the pages, buttons and categories in parallel by index. The icon is made again for
    // each button because its colour is part of the icon and cannot follow the checked rule of the
    // style sheet.
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const bool current = i == indexOf(category);
        m_pages[i]->setVisible(current);
        m_buttons[i]->setChecked(current);
        const auto iconCategory = editor::settingsCategories()[i].category;
        m_buttons[i]->setIcon(
            lineIcon(categoryIcon(iconCategory), current ? kSelectedText : palette::kSlate500));
    }
    // The pages share one scroll area, so without this a new page would open at the scroll
    // position of the previous one.
    m_content->verticalScrollBar()->setValue(0);
}

SettingsPage* SettingsDialog::page(SettingsCategory category) const {
    return m_pages[indexOf(category)];
}

QPushButton* SettingsDialog::categoryButton(SettingsCategory category) const {
    return m_buttons[indexOf(category)];
}

// Does not refresh the pages itself; they follow through the settingsChanged connection made in
// the constructor.
void SettingsDialog::resetDefaults() {
    m_controller.resetSettings();
    m_toast.schedule(std::string(editor::kDefaultsRestoredToast));
}

void SettingsDialog::flushToast() {
    m_toast.flush();
}

void SettingsDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown by its frame's opening, not by the window coming back from being minimised: every
    // opening starts at the first category with nothing half typed.
    if (event->spontaneous())
        return;
    // showCategory() restarts a page only when the category changes, and then only the new one. If
    // the window was closed on the router page with "80" half typed, that text would still be
    // there later without this loop.
    for (auto* page : m_pages)
        page->startAfresh();
    showSettings();
    showCategory(SettingsCategory::Ip);
}

// The pages' callbacks end here. Text fields call it for each edit, so typing three characters
// means three updates; the toast is scheduled instead of posted directly.
void SettingsDialog::store(const model::Json& partial) {
    m_controller.updateSettings(partial);
    m_toast.schedule(std::string(editor::kSettingsSavedToast));
}

// Hidden pages are updated as well, which is why showCategory() can simply make one visible
// without loading settings first.
void SettingsDialog::showSettings() {
    for (auto* page : m_pages)
        page->showSettings(m_controller.settings());
}

// Puts the dialog in a floating frame with a footer, and returns the frame, the body and the reset
// button so that the caller can reach them.
SettingsWindow createSettingsWindow(QWidget* window, WorkspaceController& controller,
                                    editor::Scheduler& scheduler) {
    auto* frame =
        new FloatingDialog(QStringLiteral("settings"), QStringLiteral("Instellingen"), window);
    frame->setObjectName(QStringLiteral("settingsWindow"));
    CardSize size;
    size.width = 760;
    size.maxWidthShare = 0.94;
    size.heightShare = 0.72;
    size.maxHeight = 640;
    frame->setCardSize(size);
    auto* body = new SettingsDialog(controller, scheduler);
    // The dialog brings its own scroll area for the page column, so the sidebar stays in place
    // while a long page scrolls.
    frame->setBody(body, FloatingDialog::BodyScroll::Own);

    auto* footer = new QWidget;
    auto* line = new QHBoxLayout(footer);
    line->setContentsMargins(0, 0, 0, 0);
    auto* note = styledLabel(QStringLiteral("Wijzigingen worden automatisch opgeslagen."), 12,
                             false, palette::kSlate500, footer);
    // The stretch gives the note the spare width and pushes the reset button to the right edge.
    line->addWidget(note, 1);
    auto* reset = new QPushButton(lineIcon("rotate-ccw", palette::kSlate700),
                                  QStringLiteral("Herstel Standaardwaarden"), footer);
    reset->setObjectName(QStringLiteral("settingsReset"));
    reset->setIconSize(QSize(14, 14));
    reset->setCursor(Qt::PointingHandCursor);
    reset->setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 8px;"
                       " padding: 7px 12px; font-size: 13px; font-weight: 600; color: %3; }"
                       "QPushButton:hover { background: %4; }"),
        palette::kWhite, palette::kSlate300, palette::kSlate700, palette::kSlate50));
    QObject::connect(reset, &QPushButton::clicked, body, &SettingsDialog::resetDefaults);
    line->addWidget(reset);
    frame->setFooter(footer);
    // A toast may still be scheduled when the window closes, so closing flushes it.
    QObject::connect(frame, &FloatingDialog::closed, body, &SettingsDialog::flushToast);
    return {frame, body, reset};
}

} // namespace zyp::app
