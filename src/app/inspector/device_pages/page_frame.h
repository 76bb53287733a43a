#pragma once

// The parts every device web page shares: its column, the title bar, the save button and the
// green line that confirms a save for a while.

#include "editor/scheduler.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zyp::app {

// Cyan for the network devices' pages, slate for the server's console.
enum class TitleLook { Cyan, Slate };

// The column of a page: its parts 10 px apart, packed at the top, in the look of the field
// widgets. The title bar comes first and reaches 4 px beyond the other parts on every side.
QVBoxLayout* pageColumn(QWidget* page, TitleLook look, const QString& icon, const QString& brand,
                        const QString& subtitle);

// Full width, cyan 600 with white 12 px bold text and a save icon.
QPushButton* pageSaveButton(const QString& text, QWidget* parent);

// 12 px semibold green text with a check mark, shown for a while after a save.
class SaveConfirmation : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownMs = 3500;

    SaveConfirmation(editor::Scheduler& scheduler, QWidget* parent = nullptr);
    // Shows `text` and hides it kShownMs later; a new save starts the time again.
    void showFor(const QString& text);
    void dismiss();
    QString text() const;

private:
    editor::TimerGroup m_timers;
    QLabel* m_text;
};

} // namespace zyp::app
