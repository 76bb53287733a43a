#pragma once

// The six categories of the settings dialog, one page each.

#include "settings/settings_page.h"

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zyp::app {

class CheckField;
class ChoiceField;
class InfoBox;
class NumberField;
class OptionRow;
class TextArea;
class TextField;

// Default range with its class and mask, address mode, gateway and DNS octets.
class IpSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit IpSettingsPage(Store store, QWidget* parent = nullptr);

protected:
    void refresh(const model::GlobalSettings& settings) override;

private:
    TextField* m_range;
    InfoBox* m_summary;
    OptionRow* m_mode;
    NumberField* m_gateway;
    NumberField* m_dns;
};

// Power state and boot time of new devices.
class PowerSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit PowerSettingsPage(Store store, QWidget* parent = nullptr);

protected:
    void refresh(const model::GlobalSettings& settings) override;

private:
    OptionRow* m_power;
    NumberField* m_bootTime;
};

// The switch sizes on offer, the last one locked, and the default size.
class SwitchSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit SwitchSettingsPage(Store store, QWidget* parent = nullptr);

protected:
    void refresh(const model::GlobalSettings& settings) override;

private:
    void sizeClicked(int size, bool on);

    std::vector<std::pair<int, QCheckBox*>> m_sizes;
    ChoiceField* m_default;
};

// The WAN firewall of new consumer routers and their open ports as chips.
class RouterSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit RouterSettingsPage(Store store, QWidget* parent = nullptr);
    void startAfresh() override;
    QLineEdit* portInput() const { return m_portInput; }
    QPushButton* addButton() const { return m_add; }
    QLabel* portMessage() const { return m_portMessage; }

protected:
    void refresh(const model::GlobalSettings& settings) override;

private:
    void showChips(const model::GlobalSettings& settings);
    void checkEntry();
    void addPort();

    CheckField* m_firewall;
    QWidget* m_chips;
    QLabel* m_noPorts;
    std::vector<int> m_shownPorts;
    QLineEdit* m_portInput;
    QPushButton* m_add;
    QLabel* m_portMessage;
};

// Web page, DHCP pool size and firewall of new servers.
class DeviceSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit DeviceSettingsPage(Store store, QWidget* parent = nullptr);

protected:
    void refresh(const model::GlobalSettings& settings) override;

private:
    TextArea* m_html;
    NumberField* m_poolSize;
    OptionRow* m_firewall;
};

// What the canvas shows and how cables behave.
class SimulationSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    explicit SimulationSettingsPage(Store store, QWidget* parent = nullptr);

protected:
    void refresh(const model::GlobalSettings& settings) override;

private:
    CheckField* m_labels;
    ChoiceField* m_speed;
    CheckField* m_warnings;
    CheckField* m_autoMdix;
    QLabel* m_autoMdixHint;
};

} // namespace zyp::app
