#pragma once

#include <QWidget>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace zyp::editor {
class Workspace;
}

namespace zyp::app {

class PacketLayersBox;
class PacketTable;

// "Pakketten" under a test: a button opens the messages of the workspace's last test while this
// device sent it. "Stap" moves one message on (its dot runs along its cable on the canvas),
// "Afspelen" steps at the chosen speed, a row of the table picks a message, and the box below
// tells its four layers. Everything it shows and does goes through the workspace's replay.
class PacketsPanel : public QWidget {
    Q_OBJECT
public:
    PacketsPanel(editor::Workspace* workspace, std::string deviceId, QWidget* parent = nullptr);

    void refresh(const editor::Workspace& workspace);
    void setOpen(bool open);
    bool isOpen() const;

    QPushButton* toggleButton() const { return m_toggle; }
    QPushButton* stepButton() const { return m_step; }
    QPushButton* playButton() const { return m_play; }
    QComboBox* speedBox() const { return m_speed; }
    QLabel* countLabel() const { return m_count; }
    QLabel* emptyLabel() const { return m_empty; }
    PacketTable* table() const { return m_table; }
    PacketLayersBox* layers() const { return m_layers; }

private:
    editor::Workspace* m_workspace;
    std::string m_deviceId;
    QPushButton* m_toggle = nullptr;
    QWidget* m_body = nullptr;
    QPushButton* m_step = nullptr;
    QPushButton* m_play = nullptr;
    QComboBox* m_speed = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_empty = nullptr;
    PacketTable* m_table = nullptr;
    PacketLayersBox* m_layers = nullptr;
    std::optional<int> m_shownTraffic;
    bool m_showsPause = false;
};

} // namespace zyp::app
