#pragma once

#include "model/global_settings.h"

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QVBoxLayout;

namespace zyp::app {

// One category of the settings dialog: its rows show the settings and every change goes out at
// once as a partial record, which the dialog merges into the settings and stores.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    using Store = std::function<void(const model::Json& partial)>;

    SettingsPage(Store store, QWidget* parent = nullptr);

    // Shows the settings as they are now; called after every change, from here or elsewhere.
    void showSettings(const model::GlobalSettings& settings);
    // The page is shown anew: what was only typed, not stored, is cleared.
    virtual void startAfresh() {}

protected:
    virtual void refresh(const model::GlobalSettings& settings) = 0;
    void store(const model::Json& partial) { m_store(partial); }
    const model::GlobalSettings& settings() const { return m_settings; }
    // The rows, 14 px apart.
    QVBoxLayout* rows() const { return m_rows; }

private:
    Store m_store;
    model::GlobalSettings m_settings;
    QVBoxLayout* m_rows;
};

// A small upper-case heading, with a line icon before it when `icon` is given.
QWidget* settingsSubheading(const QString& text, const QString& icon = {},
                            QWidget* parent = nullptr);
// The label above a row's control (11 px semibold, as the field labels).
QLabel* settingsRowLabel(const QString& text, QWidget* parent = nullptr);
// A label above `control`, both in one widget.
QWidget* labelledRow(const QString& label, QWidget* control, QWidget* parent = nullptr);

} // namespace zyp::app
