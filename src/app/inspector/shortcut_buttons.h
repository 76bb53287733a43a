#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QPushButton;

namespace zyp::app {

class FlowLayout;

// The row of small white shortcut buttons under the Ping and Webbrowser address fields. It wraps
// onto new rows in a narrow window instead of squeezing the labels, and hides while it is empty.
class ShortcutButtons : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QString text;
        QString toolTip;
        bool operator==(const Entry&) const = default;
    };

    explicit ShortcutButtons(QWidget* parent);

    // Rebuilds the buttons only when the entries differ from the shown ones.
    void setEntries(std::vector<Entry> entries);
    const std::vector<QPushButton*>& buttons() const { return m_buttons; }

signals:
    // The index into the entries of the button the student clicked.
    void chosen(int index);

private:
    FlowLayout* m_layout;
    std::vector<Entry> m_entries;
    std::vector<QPushButton*> m_buttons;
};

} // namespace zyp::app
