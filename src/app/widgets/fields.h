#pragma once

// The few building blocks every tab body is made of, in the look of the device windows. Colours
// come from the palette; texts are set by the caller. Setting a value from code never emits the
// edit signal, so `refresh` can write the draft back without echo.

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace zyp::app {

// A section: 1 px top rule, 12 px space, a 12 px bold upper-case title with a 14 px icon; its parts
// are 10 px apart. Sections of a body are 14 px apart.
class Section : public QWidget {
    Q_OBJECT
public:
    Section(const QString& icon, const QString& title, QWidget* parent = nullptr);
    void add(QWidget* part);
    void setIcon(const QString& icon);
    QVBoxLayout* parts() { return m_parts; }

private:
    QLabel* m_icon;
    QVBoxLayout* m_parts;
};

// The column of sections of a tab body: the body's inset, 14 px between sections, packed at the
// top. Gives the body the look of the field widgets (applyFieldLook).
QVBoxLayout* bodyColumn(QWidget* body);

// The one style sheet that draws every field widget inside `root`. Each widget is picked by its
// object name, so the sheet leaves other widgets alone and costs nothing per field.
void applyFieldLook(QWidget* root);

// Takes a widget out of its window at once and deletes it when control returns to the event loop,
// so a row may be removed from within a signal of one of its own buttons.
void discardLater(QWidget* widget);

// 11 px slate-400 text that wraps. Rich text (bold parts) when the text holds tags.
QLabel* hint(const QString& text, QWidget* parent = nullptr);
// 11 px semibold amber-600 with a warning triangle.
class WarningHint : public QWidget {
    Q_OBJECT
public:
    explicit WarningHint(QWidget* parent = nullptr);
    void setText(const QString& text);

private:
    QLabel* m_text;
};

// Background slate-100 (neutral), green-50 / green-800 or amber-50 / amber-800, radius 10,
// inset 12 px, 13 px text, an icon at the left. Its content is a title line and/or free parts.
class InfoBox : public QFrame {
    Q_OBJECT
public:
    enum class Tone { Neutral, Green, Amber };
    InfoBox(Tone tone, const QString& icon, QWidget* parent = nullptr);
    void setTone(Tone tone, const QString& icon);
    void setTitle(const QString& title); // bold; hidden when empty
    void setText(const QString& text);   // wraps; hidden when empty
    // Two columns: labels 35 % wide, values in the monospace font. Replaces earlier rows.
    void setRows(const std::vector<std::pair<QString, QString>>& rows);
    // A free part under the rows, such as a line of text or a button.
    void addPart(QWidget* part);

private:
    Tone m_tone = Tone::Neutral;
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_text;
    QGridLayout* m_rows;
    QVBoxLayout* m_column;
    int m_rowCount = 0;
};

// A label (11 px semibold slate-500) above a line input (13 px, inset 7 by 9 px, radius 7, border
// slate-300). The error shows a red border and, when it has text, a 10 px red message below.
class TextField : public QWidget {
    Q_OBJECT
public:
    TextField(const QString& label, const QString& placeholder, QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text); // keeps the cursor when the text is the same
    void setPlaceholder(const QString& placeholder);
    // A red outline; with a message, the message below the input. Empty optional: no error.
    void setError(std::optional<QString> message);
    void setOutlineOnly(bool invalid); // red border without a message
    // Disabled: the read-only look (slate-100, text slate-500, border slate-200, not-allowed
    // cursor).
    void setFieldEnabled(bool enabled);
    void setMonospace(bool on);
    QLineEdit* input() { return m_input; }

signals:
    void edited(const QString& text); // typed by the user

private:
    QLabel* m_label;
    QLineEdit* m_input;
    QLabel* m_error;
};

// A TextField that checks itself: enabled, not empty and no IPv4 address gives
// "Ongeldig IPv4-adres". Placeholder "192.168.1.10" unless given. Disabled: read-only look, no
// error.
class Ipv4Field : public TextField {
    Q_OBJECT
public:
    explicit Ipv4Field(const QString& label, const QString& placeholder = {},
                       QWidget* parent = nullptr);
    void setText(const QString& text);
    void setFieldEnabled(bool enabled);

private:
    void check();
    bool m_enabled = true;
};

// A value the user cannot change: the read-only look, cannot take focus.
class ReadOnlyField : public TextField {
    Q_OBJECT
public:
    ReadOnlyField(const QString& label, const QString& value, QWidget* parent = nullptr);
};

// A label above a drop-down list of texts with a value each.
class ChoiceField : public QWidget {
    Q_OBJECT
public:
    // `label` empty: the list alone (for table cells).
    ChoiceField(const QString& label, QWidget* parent = nullptr);
    // Replaces the entries; keeps the current value when it is among them.
    void setChoices(const std::vector<std::pair<QString, QString>>& textAndValue);
    void setValue(const QString& value);
    QString value() const;
    QComboBox* list() { return m_list; }

signals:
    void chosen(const QString& value);

private:
    QComboBox* m_list;
};

// A check box in the window's look (13 px slate-700).
class CheckField : public QWidget {
    Q_OBJECT
public:
    CheckField(const QString& text, QWidget* parent = nullptr);
    void setChecked(bool on);
    bool isChecked() const;

signals:
    void toggled(bool on); // by the user

private:
    QCheckBox* m_box;
};

// A row of option buttons; each has a value.
class OptionRow : public QWidget {
    Q_OBJECT
public:
    OptionRow(const std::vector<std::pair<QString, QString>>& textAndValue,
              QWidget* parent = nullptr);
    void setValue(const QString& value);

signals:
    void chosen(const QString& value);

private:
    std::vector<std::pair<QRadioButton*, QString>> m_buttons;
};

// A multi-line input in the 12 px monospace font, the user can make it taller.
class TextArea : public QWidget {
    Q_OBJECT
public:
    TextArea(const QString& label, int rows, QWidget* parent = nullptr);
    void setText(const QString& text);

signals:
    void edited(const QString& text);

private:
    QPlainTextEdit* m_edit;
};

// Two columns with 10 px gaps, filled row by row.
class FieldGrid : public QWidget {
    Q_OBJECT
public:
    explicit FieldGrid(QWidget* parent = nullptr);
    void add(QWidget* field);
    void clear(); // deletes the fields (discardLater)

private:
    QGridLayout* m_grid;
    int m_count = 0;
};

// A small button inside an amber info box: white, amber-200 border, 12 px semibold amber-800.
QPushButton* infoButton(const QString& text, QWidget* parent = nullptr);
// 30 by 30 px, red-600 trash icon on red-50.
QToolButton* removeButton(const QString& tooltip, QWidget* parent = nullptr);
// Full width, dashed slate-300 border, a plus icon and the text.
QPushButton* addButton(const QString& text, QWidget* parent = nullptr);

// "A" / "T": a port's mode. The current mode has cyan-600 and white text; the other is white with
// border slate-200 and text slate-400 (9 px bold).
class ModeToggle : public QWidget {
    Q_OBJECT
public:
    explicit ModeToggle(QWidget* parent = nullptr);
    void setMode(const QString& mode); // "access" or "trunk"
    QString mode() const { return m_mode; }

signals:
    void modeChosen(const QString& mode);

private:
    void restyle();
    QString m_mode = QStringLiteral("access");
    QToolButton* m_access;
    QToolButton* m_trunk;
};

// A number input 1..4094 for a port's VLAN; each edit reports the typed text, which the caller
// stores through inspector::typedVlan.
class VlanNumberField : public QWidget {
    Q_OBJECT
public:
    explicit VlanNumberField(QWidget* parent = nullptr);
    void setValue(long long vlan);
    void setFieldEnabled(bool enabled);

signals:
    void edited(const QString& text);

private:
    QLineEdit* m_input;
    long long m_value = 1;
};

} // namespace zyp::app
