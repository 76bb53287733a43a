#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;
class QScrollArea;
class QToolButton;

namespace zyp::editor {
class ProjectFiles;
class Workspace;
} // namespace zyp::editor

namespace zyp::app {

class TabItem;
class TabRow;

// What the tab bar shows of one tab.
struct TabBarEntry {
    QString id;
    QString name;
    bool dirty = false;
    bool active = false;
    QString path; // the project file it was opened from or saved to, empty when none
    bool operator==(const TabBarEntry&) const = default;
};

// The workspace's tabs in order, as the tab bar shows them, with the file of each.
QList<TabBarEntry> tabBarEntries(const editor::Workspace& workspace,
                                 const editor::ProjectFiles& files);
// The tab whose name is being edited, empty when none.
QString renamingTabId(const editor::Workspace& workspace);

// The strip of tabs under the menu bar, followed by the new-tab button; it scrolls sideways when
// the tabs do not fit. It shows what it is given and reports what the user does; the only state
// it keeps is the text in the rename field.
class TabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 34;

    explicit TabBar(QWidget* parent = nullptr);

    // The tabs in order and the tab whose name is being edited (empty for none). While the same
    // tab stays in edit, the field keeps its text and the focus.
    void setTabs(const QList<TabBarEntry>& tabs, const QString& renamingTabId = {});

signals:
    void tabActivated(const QString& id);
    void closeRequested(const QString& id);
    void newTabRequested();
    // A double-click on a tab; the window begins the rename and feeds the id back.
    void renameStarted(const QString& id);
    // Enter or the field losing the focus; the window renames and ends the edit.
    void renameCommitted(const QString& id, const QString& text);
    // Escape; the window ends the edit without renaming.
    void renameCancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TabItem* itemFor(const TabBarEntry& entry);
    void showEditor(const QString& renamingTabId);
    void finishEdit(bool commit);
    void revealActiveTab();

    TabRow* m_row = nullptr;
    QScrollArea* m_scroll = nullptr;
    QToolButton* m_newTab = nullptr;
    QList<TabItem*> m_items;
    QString m_activeId;
    QPointer<QLineEdit> m_editor;
    QString m_editingId;
    bool m_editFinished = false;
};

} // namespace zyp::app
