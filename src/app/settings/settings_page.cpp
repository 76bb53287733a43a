/*
 * Holds what the settings pages have in common: the copy of the settings, the column of rows and
 * the small heading and label widgets. New settings come in through showSettings(), which keeps
 * them and hands them to the subclass's refresh(). Changes leave the other way, through the store
 * callback given to the constructor.
 */
#include "settings/settings_page.h"

#include "icons/line_icons.h"
#include "style/palette.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {
constexpr int kSubheadingIconPx = 14;
} // namespace

SettingsPage::SettingsPage(Store store, QWidget* parent)
    : QWidget(parent), m_store(std::move(store)) {
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(14);
    // The rules find their labels by object name, so the names set in settingsSubheading() and
    // settingsRowLabel() must stay the same as here. Both rules use %1 and so share one colour.
    setStyleSheet(palette::sheet(
        QStringLiteral("QLabel#settingsSubheading { font-size: 11px; font-weight: 700; color: %1;"
                       " letter-spacing: 0.5px; }"
                       "QLabel#settingsRowLabel { font-size: 11px; font-weight: 600; color: %1; }"),
        palette::kSlate500));
}

// The copy is made before refresh(), so settings() already answers with the new values while the
// controls are being filled.
void SettingsPage::showSettings(const model::GlobalSettings& settings) {
    m_settings = settings;
    refresh(m_settings);
}

QWidget* settingsSubheading(const QString& text, const QString& icon, QWidget* parent) {
    auto* heading = new QWidget(parent);
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(6);
    if (!icon.isEmpty()) {
        auto* mark = new QLabel(heading);
        mark->setFixedSize(kSubheadingIconPx, kSubheadingIconPx);
        mark->setPixmap(linePixmap(icon.toStdString(), kSubheadingIconPx, palette::kSlate500,
                                   qGuiApp->devicePixelRatio()));
        row->addWidget(mark);
    }
    auto* title = new QLabel(text.toUpper(), heading);
    title->setObjectName(QStringLiteral("settingsSubheading"));
    // The label shows the text in capitals; the accessible name keeps it as it was written.
    heading->setAccessibleName(text);
    row->addWidget(title, 1);
    return heading;
}

QLabel* settingsRowLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("settingsRowLabel"));
    label->setWordWrap(true);
    return label;
}

QWidget* labelledRow(const QString& label, QWidget* control, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* title = settingsRowLabel(label, row);
    // The buddy ties the label to its control, so a mnemonic in the label text moves the focus
    // there.
    title->setBuddy(control);
    column->addWidget(title);
    column->addWidget(control);
    return row;
}

} // namespace zyp::app
